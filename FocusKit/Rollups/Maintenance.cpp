#include "FocusKit/Rollups/Maintenance.h"

#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Rollups/CategoryRollupBuilder.h"
#include "FocusKit/Rollups/DayCache.h"
#include "FocusKit/Storage/CategoryRollupStore.h"
#include "FocusKit/Storage/Connection.h"

#include <QDateTime>

#include <cmath>
#include <set>

namespace focuskit::Maintenance {

namespace {
// The same wall-clock time `days` calendar days away (fractions of a second kept), or none when
// the calendar cannot place it.
std::optional<double> movedByDays(double instant, int days, const Calendar &calendar)
{
    if (!std::isfinite(instant))
        return std::nullopt;
    const double whole = std::floor(instant);
    const QDateTime moved = QDateTime::fromSecsSinceEpoch(qint64(whole), calendar.timeZone).addDays(days);
    if (!moved.isValid())
        return std::nullopt;
    return double(moved.toSecsSinceEpoch()) + (instant - whole);
}
} // namespace

RetentionPruner::Report run(int retentionDays, double now, const Calendar &calendar, Connection &db)
{
    backfillCategoryRollups(now, calendar, db);
    if (retentionDays <= 0)
        return RetentionPruner::Report::empty;
    const std::optional<double> cutoff = movedByDays(now, -retentionDays, calendar);
    if (!cutoff)
        return RetentionPruner::Report::empty;
    return RetentionPruner::prune(*cutoff, calendar, db);
}

void backfillCategoryRollups(double now, const Calendar &calendar, Connection &db)
{
    const QString today = CalendarDay::key(now, calendar);
    DayCache days(calendar);
    std::set<QString> keys;
    const auto intervals = db.rows(QStringLiteral("SELECT started_at, ended_at FROM activity_interval\n"
                                                  "WHERE ended_at IS NOT NULL ORDER BY started_at"));
    for (const Row &row : intervals) {
        const double start = row.real(QStringLiteral("started_at"));
        const double end = row.real(QStringLiteral("ended_at"));
        const QString startKey = days.key(start);
        const QString endKey = days.key(end);
        keys.insert(endKey);
        if (startKey == endKey || end < start)
            continue;
        // Every day in between, too: a long interval leaves time on each day it crosses.
        for (const QString &key : CalendarDay::keys(start, end, calendar))
            keys.insert(key);
    }
    for (const QString &key : keys) {
        if (key >= today) // std::set is ordered, and day keys sort as the days do
            break;
        if (!CategoryRollupStore::hasRows(key, db))
            CategoryRollupBuilder::rebuild(key, calendar, now, db);
    }
}

} // namespace focuskit::Maintenance
