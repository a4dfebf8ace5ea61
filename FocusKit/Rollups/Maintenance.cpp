#include "FocusKit/Rollups/Maintenance.h"

#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Rollups/CategoryRollupBuilder.h"
#include "FocusKit/Rollups/RollupBuilder.h"
#include "FocusKit/Rollups/ScoreBuilder.h"
#include "FocusKit/Storage/Stores/CategoryRollupStore.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "FocusKit/Storage/Stores/MaintenanceStore.h"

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
    const std::optional<double> cutoff = prepare(retentionDays, now, calendar, db);
    return cutoff ? RetentionPruner::prune(*cutoff, calendar, db) : RetentionPruner::Report::empty;
}

std::optional<double> prepare(int retentionDays, double now, const Calendar &calendar, Connection &db)
{
    completeCategoryRollups(now, calendar, db);
    return finishRun(retentionDays, now, calendar, db);
}

std::optional<double> finishRun(int retentionDays, double now, const Calendar &calendar, Connection &db)
{
    // A session ended back-dated (a hard stop found over after a sleep) left the table at its end
    // day; the days since then score too.
    ScoreBuilder::rebuild(now, calendar, ScoreParameters::standard, db);
    // the day buckets that ended since the last run, for the suggestions' first read
    IntervalStore::storeMissingDays(now, db);
    MaintenanceStore::recordRun(now, db);
    if (retentionDays <= 0)
        return std::nullopt;
    return movedByDays(now, -retentionDays, calendar);
}

void completeCategoryRollups(double now, const Calendar &calendar, Connection &db)
{
    CategoryRollupBuilder::rebuild(daysToComplete(now, calendar, db), calendar, now, db);
}

QStringList daysToComplete(double now, const Calendar &calendar, Connection &db)
{
    // Pruning deletes whole days, oldest first, by the day an interval ends: from the day of the
    // earliest end still stored, every day has all of its raw activity.
    const std::optional<double> earliestEnd = IntervalStore::earliestEnd(db);
    if (!earliestEnd)
        return {};
    const std::optional<double> lastRun = MaintenanceStore::lastRun(db);
    std::set<QString> days;
    for (const QString &day : CalendarDay::keys(lastRun ? std::max(*lastRun, *earliestEnd) : *earliestEnd, now, calendar))
        days.insert(day);
    if (!lastRun) {
        // Before that day only intervals that end later reach in; a day they cross is rolled up
        // when it has no rows at all, since its other activity may be pruned already.
        for (const QString &day : CalendarDay::keys(*IntervalStore::earliestStart(db), *earliestEnd, calendar)) {
            if (!CategoryRollupStore::hasRows(day, db))
                days.insert(day);
        }
    }
    const QString today = CalendarDay::key(now, calendar);
    QStringList past;
    for (const QString &day : days) {
        if (day >= today) // std::set is ordered, and day keys sort as the days do; today is not over
            break;
        past.append(day);
    }
    return past;
}

void rekeyDays(double now, const Calendar &calendar, Connection &db)
{
    RollupBuilder::rebuildAll(calendar, db);
    if (const std::optional<double> earliestEnd = IntervalStore::earliestEnd(db)) {
        QStringList days;
        const QDate dayAfterToday = CalendarDay::dateOf(now, calendar).addDays(1);
        const std::optional<DayWindow> last = CalendarDay::window(dayAfterToday, calendar);
        for (const QString &day : CalendarDay::keys(*earliestEnd, last ? last->start : now, calendar))
            days.append(day);
        CategoryRollupBuilder::rebuild(days, calendar, now, db);
    }
    ScoreBuilder::rebuild(now, calendar, ScoreParameters::standard, db);
}

} // namespace focuskit::Maintenance
