#pragma once

#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <QString>

namespace focuskit {

/** Failures of the system calls on the database's own files, told as SQLite tells its own. */
namespace FileFailure {

/** The call failed with `errorNumber`: SQLITE_FULL for a full disk or quota, as SQLite reports one,
    else SQLITE_CANTOPEN. `what` says what failed; `databasePath` names the database for the user. */
[[nodiscard]] DatabaseError databaseError(int errorNumber, const QString &what, const QString &databasePath);

} // namespace FileFailure
} // namespace focuskit
