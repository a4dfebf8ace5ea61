#include "App/Platform/X11/X11Log.h"

namespace quillmark {

Q_LOGGING_CATEGORY(lcX11, "quillmark.platform.x11")

} // namespace quillmark
