#include "App/Shell/Maintenance/MaintenanceLog.h"

namespace quillmark {

Q_LOGGING_CATEGORY(lcMaintenance, "quillmark.shell.maintenance")

} // namespace quillmark
