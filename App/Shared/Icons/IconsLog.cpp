#include "App/Shared/Icons/IconsLog.h"

namespace quillmark {

Q_LOGGING_CATEGORY(lcIcons, "quillmark.shared.icons")

} // namespace quillmark
