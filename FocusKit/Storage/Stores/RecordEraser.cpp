#include "FocusKit/Storage/Stores/RecordEraser.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Sqlite/Row.h"

#include <sqlite3.h>

namespace focuskit::RecordEraser {

namespace {

// Children before their parents.
const QStringList erasedTables{
    QStringLiteral("run_timeline"), QStringLiteral("focus_run"), QStringLiteral("session_target"),
    QStringLiteral("session"), QStringLiteral("log_entry"), QStringLiteral("work_target"), QStringLiteral("goal"),
    QStringLiteral("interval_day"), QStringLiteral("activity_interval"), QStringLiteral("heartbeat"), QStringLiteral("day_rollup"),
    QStringLiteral("category_day_rollup"), QStringLiteral("score_day"), QStringLiteral("classification"),
};

} // namespace

void eraseRecords(Connection &db)
{
    db.eraseTables(erasedTables);
}

bool holdsRecords(Connection &db)
{
    for (const QString &table : erasedTables) {
        if (table == QLatin1String("classification"))
            continue;
        if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(table)).toBool())
            return true;
    }
    return false;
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
