#include "FocusKit/Storage/IntervalStore.h"

#include "FocusKit/Storage/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Connection.h"

#include <algorithm>

namespace focuskit::IntervalStore {

namespace {
const QString openIntervalsSql = QStringLiteral("SELECT * FROM activity_interval\n"
                                                "WHERE ended_at IS NULL\n"
                                                "ORDER BY started_at DESC, id DESC");
} // namespace

std::vector<ActivityInterval> openIntervals(Connection &db)
{
    return Records::fetchAll<ActivityInterval>(db, openIntervalsSql);
}

std::optional<ActivityInterval> latestOpen(Connection &db)
{
    return Records::fetchOne<ActivityInterval>(db, openIntervalsSql + QStringLiteral("\nLIMIT 1"));
}

std::vector<ActivityInterval> recent(qint64 limit, Connection &db)
{
    return Records::fetchAll<ActivityInterval>(db,
                                               QStringLiteral("SELECT * FROM activity_interval\n"
                                                              "ORDER BY started_at DESC, id DESC\n"
                                                              "LIMIT ?"),
                                               {SqlValue::of(limit)});
}

std::vector<ActivityInterval> overlapping(double from, double to, Connection &db)
{
    return Records::fetchAll<ActivityInterval>(
        db,
        QStringLiteral("SELECT * FROM activity_interval\n"
                       "WHERE started_at < ? AND (ended_at IS NULL OR ended_at > ?)\n"
                       "ORDER BY started_at, id"),
        {to, from});
}

std::optional<double> earliestEnd(Connection &db)
{
    const QVariant end = db.scalar(QStringLiteral("SELECT MIN(ended_at) FROM activity_interval"));
    if (end.isNull())
        return std::nullopt;
    return end.toDouble();
}

std::vector<double> startsBefore(double before, Connection &db)
{
    std::vector<double> starts;
    for (const Row &row : db.rows(QStringLiteral("SELECT started_at FROM activity_interval WHERE started_at < ?"), {before}))
        starts.push_back(row.real(QStringLiteral("started_at")));
    return starts;
}

ActivityInterval insert(ActivityInterval interval, Connection &db)
{
    interval.id.reset();
    Records::insert(interval, db);
    return interval;
}

void close(const ActivityInterval &interval, double at, Connection &db)
{
    if (!interval.id)
        return;
    db.execute(QStringLiteral("UPDATE activity_interval SET ended_at = ? WHERE id = ?"),
               {std::max(interval.startedAt, at), SqlValue::of(*interval.id)});
}

qint64 prune(double before, Connection &db)
{
    db.execute(QStringLiteral("DELETE FROM activity_interval WHERE ended_at IS NOT NULL AND ended_at < ?"),
               {before});
    return db.changes();
}

} // namespace focuskit::IntervalStore
