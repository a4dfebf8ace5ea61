#pragma once

#include <QLoggingCategory>

namespace quillmark {

/** What the X11 mechanisms (front window, idle, the island's window, keyboard) log: "quillmark.platform.x11". */
Q_DECLARE_LOGGING_CATEGORY(lcX11)

} // namespace quillmark
