#include "FocusKit/Facade/CompactionError.h"

namespace focuskit {

CompactionError::CompactionError(const DatabaseError &cause)
    : std::runtime_error(cause.what())
    , m_cause(cause)
{
}

} // namespace focuskit
