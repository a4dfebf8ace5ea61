#include "FocusKit/Storage/Stores/IntervalStore.h"

#include "FocusKit/Storage/Mappings/ActivityIntervalMapping.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Mappings/IntervalDay.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Base/TimeOrderError.h"

#include <algorithm>
#include <cmath>
#include <set>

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
    std::vector<ActivityInterval> intervals;
    visitOverlapping(
        from, to, db, [](ActivityInterval &) { return true; },
        [&](ActivityInterval &&interval) { intervals.push_back(std::move(interval)); });
    // Sorted here rather than by SQLite: the rows come by end, nearly in this order already, and
    // SQLite's sorter copied every row into a temporary b-tree first.
    std::sort(intervals.begin(), intervals.end(), [](const ActivityInterval &a, const ActivityInterval &b) {
        return a.startedAt != b.startedAt ? a.startedAt < b.startedAt : a.id < b.id;
    });
    return intervals;
}

void visitOverlapping(double from, double to, Connection &db, const std::function<bool(ActivityInterval &)> &keep,
                      const std::function<void(ActivityInterval &&)> &visit)
{
    // Found by their end, so the read covers the window and what follows it, never the history
    // before it. The unary "+" keeps the start out of the index choice: SQLite would otherwise walk
    // the index by start from the first interval ever recorded up to the window's end.
    StatementCache::Lease lease = db.cached(QStringLiteral("SELECT id, started_at, ended_at, state, bundle_id, app_name, host, path, is_browser\n"
                                                          "FROM activity_interval\n"
                                                          "WHERE (ended_at > ? OR ended_at IS NULL) AND +started_at < ?"));
    Statement &rows = *lease;
    rows.bind({from, to});
    enum Column { id, startedAt, endedAt, state, bundleId, appName, host, path, isBrowser };
    while (rows.step()) {
        ActivityInterval interval;
        interval.id = rows.integer(Column::id);
        interval.startedAt = rows.real(Column::startedAt);
        interval.endedAt = rows.optionalReal(Column::endedAt);
        interval.state = rows.enumeration<ActivityState>(Column::state);
        if (!keep(interval))
            continue;
        interval.bundleId = rows.optionalText(Column::bundleId);
        interval.appName = rows.optionalText(Column::appName);
        interval.host = rows.optionalText(Column::host);
        interval.path = rows.optionalText(Column::path);
        interval.isBrowser = rows.boolean(Column::isBrowser);
        visit(std::move(interval));
    }
}

std::optional<double> earliestEnd(Connection &db)
{
    const QVariant end = db.scalar(QStringLiteral("SELECT MIN(ended_at) FROM activity_interval"));
    if (end.isNull())
        return std::nullopt;
    return end.toDouble();
}

std::optional<double> earliestStart(Connection &db)
{
    const QVariant start = db.scalar(QStringLiteral("SELECT MIN(started_at) FROM activity_interval"));
    if (start.isNull())
        return std::nullopt;
    return start.toDouble();
}

std::optional<ActivityInterval> byId(qint64 id, Connection &db)
{
    return Records::fetchOne<ActivityInterval>(db, QStringLiteral("SELECT * FROM activity_interval WHERE id = ?"),
                                               {SqlValue::of(id)});
}

std::vector<ActivityInterval> startingAt(double at, Connection &db)
{
    return Records::fetchAll<ActivityInterval>(
        db, QStringLiteral("SELECT * FROM activity_interval WHERE started_at = ? ORDER BY id"), {at});
}

ActivityInterval insert(ActivityInterval interval, Connection &db)
{
    if (interval.endedAt)
        TimeOrderError::check(QStringLiteral("an activity interval"), interval.startedAt, *interval.endedAt);
    interval.id.reset();
    Records::insert(interval, db);
    return interval;
}

void close(const ActivityInterval &interval, double at, Connection &db)
{
    if (!interval.id)
        return;
    StatementCache::Lease update = db.cached(QStringLiteral("UPDATE activity_interval SET ended_at = ? WHERE id = ?"));
    update->execute({std::max(interval.startedAt, at), SqlValue::of(*interval.id)});
}

std::optional<double> earliestEndBetween(double after, double before, Connection &db)
{
    const QVariant end = db.scalar(
        QStringLiteral("SELECT MIN(ended_at) FROM activity_interval WHERE ended_at > ? AND ended_at < ?"), {after, before});
    if (end.isNull())
        return std::nullopt;
    return end.toDouble();
}

std::vector<std::pair<double, double>> activeSpansEndingIn(double from, double to, Connection &db)
{
    std::vector<std::pair<double, double>> spans;
    for (const Row &row :
         db.rows(QStringLiteral("SELECT started_at, ended_at FROM activity_interval\n"
                                "WHERE state = 'active' AND ended_at IS NOT NULL AND ended_at >= ? AND ended_at < ?"),
                 {from, to}))
        spans.emplace_back(row.real(QStringLiteral("started_at")), row.real(QStringLiteral("ended_at")));
    return spans;
}

void storeMissingDays(double before, Connection &db)
{
    const std::optional<qint64> beforeDay = IntervalDay::dayOf(before);
    if (!beforeDay)
        return;
    // a bucket with an open interval changes at its end; it gets its value once that is stored
    std::set<qint64> open;
    for (const Row &row : db.rows(QStringLiteral("SELECT started_at FROM activity_interval WHERE ended_at IS NULL"))) {
        if (const std::optional<qint64> day = IntervalDay::dayOf(row.real(QStringLiteral("started_at"))))
            open.insert(*day);
    }
    // One seek per bucket that has intervals, so a day's run finds the few buckets without a value
    // without reading the rows of the others.
    StatementCache::Lease next = db.cached(QStringLiteral("SELECT MIN(started_at) FROM activity_interval WHERE started_at >= ?"));
    const qint64 firstDay = *beforeDay - IntervalDay::storedDays;
    double cursor = double(firstDay) * IntervalDay::secondsPerDay;
    while (true) {
        next->bind({cursor});
        if (!next->step() || next->isNull(0))
            break;
        const double start = next->real(0);
        next->reset();
        const std::optional<qint64> day = IntervalDay::dayOf(start);
        // not a number, or no later than the last one: the walk would not advance
        if (!day || *day >= *beforeDay || !(start >= cursor))
            break;
        const double dayStart = double(*day) * IntervalDay::secondsPerDay;
        cursor = dayStart + IntervalDay::secondsPerDay;
        if (open.contains(*day) || !db.scalar(QStringLiteral("SELECT 1 FROM interval_day WHERE day = ?"), {*day}).isNull())
            continue;
        std::vector<ActivityInterval> intervals;
        try {
            intervals = Records::fetchAll<ActivityInterval>(
                db, QStringLiteral("SELECT * FROM activity_interval WHERE started_at >= ? AND started_at < ? ORDER BY id"),
                {dayStart, cursor});
        } catch (const DecodingError &) {
            continue; // the rows are read, and fail, as they did before
        }
        db.cached(QStringLiteral("INSERT INTO interval_day (day, intervals) VALUES (?, ?)"))
            ->execute({*day, IntervalDay::encode(intervals)});
    }
}

qint64 prune(double from, double before, Connection &db)
{
    db.execute(QStringLiteral("DELETE FROM activity_interval\nWHERE ended_at IS NOT NULL AND ended_at >= ? AND ended_at < ?"),
               {from, before});
    return db.changes();
}

} // namespace focuskit::IntervalStore
