#include "FocusKit/Storage/RecordEraser.h"

#include "FocusKit/Storage/Connection.h"
#include "FocusKit/Storage/DatabaseError.h"
#include "FocusKit/Storage/Row.h"

#include <sqlite3.h>

namespace focuskit::RecordEraser {

namespace {

// Children before their parents.
const char *const erasedTables[] = {
    "focus_run", "session_target", "session", "log_entry", "work_target", "goal",
    "activity_interval", "heartbeat", "day_rollup", "category_day_rollup", "score_day", "classification",
};

} // namespace

void eraseRecords(Connection &db)
{
    for (const char *table : erasedTables)
        db.execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
}

void compact(Connection &db)
{
    db.execute(QStringLiteral("VACUUM"));
    // With WAL, VACUUM writes the rebuilt file into the log, and the erased rows stay readable
    // in the log's older frames until a checkpoint copies the pages back and truncates it.
    const Row result = *db.row(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    if (result.integer(QStringLiteral("busy")) != 0)
        throw DatabaseError(SQLITE_BUSY, SQLITE_BUSY,
                            QStringLiteral("The erased data is still in the write-ahead log: another "
                                           "connection is reading the database"));
}

} // namespace focuskit::RecordEraser
