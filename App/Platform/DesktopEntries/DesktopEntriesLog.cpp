#include "App/Platform/DesktopEntries/DesktopEntriesLog.h"

namespace quillmark {

Q_LOGGING_CATEGORY(lcDesktopEntries, "quillmark.platform.desktopentries")

} // namespace quillmark
