#pragma once

#include <QLoggingCategory>

namespace quillmark {

/** What GNOME's idle monitor and the Shell extension's front window log: "quillmark.platform.gnome". */
Q_DECLARE_LOGGING_CATEGORY(lcGnome)

} // namespace quillmark
