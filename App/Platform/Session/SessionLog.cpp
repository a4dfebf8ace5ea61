#include "App/Platform/Session/SessionLog.h"

namespace quillmark {

Q_LOGGING_CATEGORY(lcSession, "quillmark.platform.session")

} // namespace quillmark
