#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"
#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"

#include <mutex>
#include <optional>
#include <shared_mutex>

namespace focuskit {

class AppDatabase;

/** Builds dashboard snapshots of an AppDatabase's file on a read-only connection of its own, so
    that a long read never holds the shared connection: the tracker's writes and every other read
    go on beside it (write-ahead logging lets one writer and readers run together). Each snapshot
    is one read transaction and sees every write committed before it began. In memory (where no
    second connection can see the data) it reads through the shared connection.

    The connection is opened at the first snapshot, on the thread that asks; use one reader from
    one thread at a time. Ask only while the database holds its file: once it has let go of it
    (AppDatabase::checkFileInPlace, on the database's own thread), read through
    AppDatabase::dashboardSnapshot, which throws why. A snapshot waits while deleteEverything
    compacts the file (holdOffReaders). Throws the access layer's errors, as
    AppDatabase::dashboardSnapshot; a failure closes the own connection. */
class DashboardReader
{
public:
    /** `database` must outlive the reader. Opens nothing yet. */
    explicit DashboardReader(AppDatabase &database);

    [[nodiscard]] DashboardSnapshot snapshot(DashboardSnapshot::Range range, double now, const Calendar &calendar);

    /** Waits for the snapshots being read and holds off new ones until the lock is let go: a read in
        progress keeps the write-ahead log from being emptied. For every reader of the process (it
        has one database file); take it before the database's own connection, never inside one of
        its reads or writes. */
    [[nodiscard]] static std::unique_lock<std::shared_mutex> holdOffReaders();
    /** What each snapshot holds for the length of its read on its own connection; for any other
        reader of the file beside the database's own connection. */
    [[nodiscard]] static std::shared_lock<std::shared_mutex> holdForReading();

private:
    AppDatabase &m_database;
    std::optional<DatabaseQueue> m_own;
    // Its caches learn of the shared connection's commits by the file's data version, and then
    // read their rows again.
    DashboardSnapshot::Kept m_kept;
};

} // namespace focuskit
