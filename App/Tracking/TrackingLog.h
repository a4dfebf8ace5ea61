#pragma once

#include <QLoggingCategory>

namespace quillmark {

/** What the tracking engine and the choice of the desktop's services log: "quillmark.tracking". */
Q_DECLARE_LOGGING_CATEGORY(lcTracking)

} // namespace quillmark
