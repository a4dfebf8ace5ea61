#include "App/Platform/Wayland/WaylandLog.h"

namespace quillmark {

Q_LOGGING_CATEGORY(lcWayland, "quillmark.platform.wayland")

} // namespace quillmark
