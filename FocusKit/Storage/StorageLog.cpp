#include "FocusKit/Storage/StorageLog.h"

namespace focuskit {

Q_LOGGING_CATEGORY(lcStorage, "quillmark.storage")

} // namespace focuskit
