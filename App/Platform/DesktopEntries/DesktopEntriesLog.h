#pragma once

#include <QLoggingCategory>

namespace quillmark {

/** What desktop entries, their index and the autostart entry log: "quillmark.platform.desktopentries". */
Q_DECLARE_LOGGING_CATEGORY(lcDesktopEntries)

} // namespace quillmark
