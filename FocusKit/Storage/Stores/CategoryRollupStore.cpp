#include "FocusKit/Storage/Stores/CategoryRollupStore.h"

#include "FocusKit/Records/CategoryDayRollup.h"
#include "FocusKit/Storage/Mappings/CategoryDayRollupMapping.h"
#include "FocusKit/Storage/Sqlite/Connection.h"

namespace focuskit::CategoryRollupStore {

void replace(const QString &day, const QHash<QString, qint64> &secondsByBucket, Connection &db)
{
    db.execute(QStringLiteral("DELETE FROM category_day_rollup WHERE day = ?"), {day});
    for (auto it = secondsByBucket.begin(); it != secondsByBucket.end(); ++it) {
        if (it.value() <= 0)
            continue;
        CategoryDayRollup row{day, it.key(), it.value()};
        Records::insert(row, db);
    }
}

std::vector<std::pair<QString, qint64>> bucketTotals(const QString &first, const QString &last, Connection &db)
{
    std::vector<std::pair<QString, qint64>> totals;
    for (const Row &row : db.rows(QStringLiteral("SELECT bucket, SUM(seconds) AS seconds FROM category_day_rollup\n"
                                                 "WHERE day BETWEEN ? AND ? GROUP BY bucket ORDER BY seconds DESC"),
                                  {first, last}))
        totals.emplace_back(row.text(QStringLiteral("bucket")), row.integer(QStringLiteral("seconds")));
    return totals;
}

bool hasRows(const QString &day, Connection &db)
{
    return db.row(QStringLiteral("SELECT 1 FROM category_day_rollup WHERE day = ? LIMIT 1"), {day}).has_value();
}

qint64 total(const QString &first, const QString &last, Connection &db)
{
    return db.scalar(QStringLiteral("SELECT COALESCE(SUM(seconds), 0) FROM category_day_rollup WHERE day BETWEEN ? AND ?"),
                     {first, last})
        .toLongLong();
}

} // namespace focuskit::CategoryRollupStore
