#pragma once

#include <QLoggingCategory>

namespace quillmark {

/** What the daily maintenance and "Delete everything" log: "quillmark.shell.maintenance". */
Q_DECLARE_LOGGING_CATEGORY(lcMaintenance)

} // namespace quillmark
