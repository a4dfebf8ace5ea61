#pragma once

#include "FocusKit/Storage/Files/DatabaseFile.h"

#include <QString>

#include <optional>

/** Which database file the write-ahead log beside a path was written for. SQLite pairs a -wal with
    a database by name only, so a log left at the path by a file that was moved, replaced or deleted
    would be replayed into whatever file stands there next, damaging it. An owner record beside the
    log ("<database>-owner") names the file it belongs to. */
namespace focuskit::LogOwnership {

/** A database file with its -wal and -shm, as they were while a connection had them open; none for
    one that was missing. */
struct Companions
{
    std::optional<DatabaseFile::FileIdentity> database;
    std::optional<DatabaseFile::FileIdentity> log;
    std::optional<DatabaseFile::FileIdentity> sharedMemory;
};

/** Before the database at `databasePath` is opened: a -wal with content beside no database, or whose
    owner record names another file than the one at the path, is renamed to
    "<database>-wal.set-aside-<yyyyMMdd-hhmmss>" so that SQLite never replays it there. Returns that
    new path; none when the log stayed (no log, an empty one, its own, or one without an owner record:
    an earlier build or another program wrote it, and it may hold the last changes of this file).
    Throws DatabaseError when the rename fails. */
std::optional<QString> setAsideForeignLog(const QString &databasePath);

/** Records that the log beside `databasePath` belongs to the file now at that path. Call it before a
    connection writes. Throws DatabaseError when the record cannot be written. */
void recordOwner(const QString &databasePath);

/** The file at `databasePath` with the -wal and -shm beside it now. */
[[nodiscard]] Companions companionsOf(const QString &databasePath);

/** After the connection of a file that left `databasePath` was checkpointed and closed: removes the
    -wal (when empty), the -shm and the owner record it left at the path, but only those that are
    still `ours`; a log with content that a checkpoint could not empty is set aside as above. Returns
    the set-aside path, if any. Never throws: what cannot be removed stays, and the next start sets
    the log aside. */
std::optional<QString> clearAfterClose(const QString &databasePath, const Companions &ours);

} // namespace focuskit::LogOwnership
