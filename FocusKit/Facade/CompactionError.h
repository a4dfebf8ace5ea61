#pragma once

#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <stdexcept>

namespace focuskit {

/// The erase of AppDatabase::deleteEverything was committed, but compacting the file afterwards
/// failed: the rows are gone from every table, yet their bytes may still sit in free pages of the
/// file or in the write-ahead log. `what()` is the cause's text; `cause()` keeps the codes.
class CompactionError : public std::runtime_error
{
public:
    explicit CompactionError(const DatabaseError &cause);

    [[nodiscard]] const DatabaseError &cause() const { return m_cause; }

private:
    DatabaseError m_cause;
};

} // namespace focuskit
