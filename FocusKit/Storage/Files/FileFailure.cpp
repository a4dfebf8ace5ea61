#include "FocusKit/Storage/Files/FileFailure.h"

#include <cerrno>
#include <cstring>

#include <sqlite3.h>

namespace focuskit::FileFailure {

DatabaseError databaseError(int errorNumber, const QString &what, const QString &databasePath)
{
    // The user must hear that the disk is full, not be sent to check the file's permissions.
    const int code = errorNumber == ENOSPC || errorNumber == EDQUOT ? SQLITE_FULL : SQLITE_CANTOPEN;
    return DatabaseError(code, code, QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(errorNumber))),
                         {}, databasePath);
}

} // namespace focuskit::FileFailure
