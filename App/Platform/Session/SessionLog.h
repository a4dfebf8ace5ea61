#pragma once

#include <QLoggingCategory>

namespace quillmark {

/** What logind, the clock's steps, termination signals, the session's end and the bus-name gate log: "quillmark.platform.session". */
Q_DECLARE_LOGGING_CATEGORY(lcSession)

} // namespace quillmark
