#pragma once

#include <QLoggingCategory>

namespace quillmark {

/** What Quillmark's own Wayland connection and the sources on it (idle, wlroots' front window) log: "quillmark.platform.wayland". */
Q_DECLARE_LOGGING_CATEGORY(lcWayland)

} // namespace quillmark
