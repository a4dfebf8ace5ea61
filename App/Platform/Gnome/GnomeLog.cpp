#include "App/Platform/Gnome/GnomeLog.h"

namespace quillmark {

Q_LOGGING_CATEGORY(lcGnome, "quillmark.platform.gnome")

} // namespace quillmark
