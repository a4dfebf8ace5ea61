#include "FocusKit/Storage/Stores/DayRollupStore.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Mappings/DayRollupMapping.h"

namespace focuskit::DayRollupStore {

std::vector<DayRollup> rollups(const QString &first, const QString &last, const std::optional<QString> &goalId,
                               Connection &db)
{
    if (goalId)
        return Records::fetchAll<DayRollup>(db,
                                            QStringLiteral("SELECT * FROM day_rollup\n"
                                                           "WHERE goal_id = ? AND day BETWEEN ? AND ? ORDER BY day"),
                                            {*goalId, first, last});
    return Records::fetchAll<DayRollup>(db,
                                        QStringLiteral("SELECT * FROM day_rollup\n"
                                                       "WHERE goal_id IS NULL AND day BETWEEN ? AND ? ORDER BY day"),
                                        {first, last});
}

void replace(const QString &day, const std::function<std::vector<DayRollup>()> &producer, Connection &db)
{
    db.execute(QStringLiteral("DELETE FROM day_rollup WHERE day = ?"), {day});
    for (DayRollup row : producer())
        Records::insert(row, db);
}

std::optional<DayRollup> rollup(const QString &day, const QString &goalId, Connection &db)
{
    return Records::fetchOne<DayRollup>(db, QStringLiteral("SELECT * FROM day_rollup WHERE day = ? AND goal_id = ?"),
                                        {day, goalId});
}

std::optional<DayRollup> allGoalsRollup(const QString &day, Connection &db)
{
    return Records::fetchOne<DayRollup>(db, QStringLiteral("SELECT * FROM day_rollup WHERE day = ? AND goal_id IS NULL"),
                                        {day});
}

std::vector<DayRollup> all(Connection &db)
{
    return Records::fetchAll<DayRollup>(db, QStringLiteral("SELECT * FROM day_rollup"));
}

std::vector<QString> days(Connection &db)
{
    std::vector<QString> keys;
    for (const Row &row : db.rows(QStringLiteral("SELECT DISTINCT day FROM day_rollup")))
        keys.push_back(row.text(QStringLiteral("day")));
    return keys;
}

void deleteAll(Connection &db)
{
    db.execute(QStringLiteral("DELETE FROM day_rollup"));
}

} // namespace focuskit::DayRollupStore
