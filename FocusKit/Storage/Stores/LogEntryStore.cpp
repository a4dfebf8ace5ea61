#include "FocusKit/Storage/Stores/LogEntryStore.h"

#include "FocusKit/Storage/Sqlite/Connection.h"

namespace focuskit::LogEntryStore {

qint64 countLogged(const QString &goalId, double start, double end, Connection &db)
{
    return db
        .scalar(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM log_entry\n"
                               "WHERE goal_id = ? AND unit = 'count' AND at >= ? AND at < ?"),
                {goalId, start, end})
        .toLongLong();
}

} // namespace focuskit::LogEntryStore
