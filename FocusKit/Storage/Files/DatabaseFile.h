#pragma once

#include "FocusKit/Storage/Sqlite/Connection.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace focuskit {

/** Opening the application's database file so that it stays ours and private. */
namespace DatabaseFile {

/** Opens the database file at `path` for the application, in write-ahead-log mode:
    - a missing file is created with mode 0600 whatever the umask, and its -wal and -shm files take
      that mode from it;
    - an existing database, -wal and -shm of the user's own lose every permission of group and others;
    - an empty or zero-length file becomes a new database;
    - a file with tables but without the migrations' bookkeeping table, or with another application
      id, or that is not an SQLite file at all, throws DatabaseFileError ("… is not a Quillmark
      database") with nothing written to it;
    - a file whose bookkeeping names a migration this build does not know throws DatabaseFileError
      (written by a newer Quillmark), also untouched.
    - a -wal left beside it by another file (or beside no file) is set aside first, never replayed
      into it (LogOwnership::setAsideForeignLog); its new path goes to `setAsideLog` when given.
    Other failures (damaged, locked by another program, read-only, cannot be created) throw
    DatabaseError, whose `what()` says what happened in plain words. */
Connection open(const QString &path, std::optional<QString> *setAsideLog = nullptr);

/** Which file a path names: its device, inode number and birth time (0 where the file system keeps
    none). The birth time tells a new file that got a deleted one's inode number from that file. */
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 bornNs = 0;

    bool operator==(const FileIdentity &) const = default;
};

/** The identity of the file `path` names now; none when it names none (deleted or moved away). */
[[nodiscard]] std::optional<FileIdentity> identityOf(const QString &path);
/** The same for a path already in the file system's encoding (QFile::encodeName), for checks
    repeated every second. */
[[nodiscard]] std::optional<FileIdentity> identityOf(const QByteArray &encodedPath);

/** "PRAGMA quick_check": throws DatabaseError with SQLITE_CORRUPT, naming the file and what to do,
    when it finds damage. Reads only; the file is never repaired or rewritten here. */
void checkIntact(Connection &db);

} // namespace DatabaseFile
} // namespace focuskit
