#include "FocusKit/Rollups/RetentionPruner.h"

#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Rollups/CategoryRollupBuilder.h"
#include "FocusKit/Rollups/DayCache.h"
#include "FocusKit/Storage/CategoryRollupStore.h"
#include "FocusKit/Storage/Connection.h"

#include <algorithm>

namespace focuskit::RetentionPruner {

namespace {
// Whether the day's category rollup would have a row: an active interval that ended in the day
// and whose part in the day counts for at least one second. Time that rounds to 0 s never gets a
// row, so it must not hold the day (and every later day) back for ever.
bool hasCountedActiveTime(const DayWindow &window, Connection &db)
{
    const auto rows = db.rows(QStringLiteral("SELECT started_at, ended_at FROM activity_interval\n"
                                             "WHERE state = 'active' AND ended_at IS NOT NULL AND ended_at >= ? AND ended_at < ?"),
                              {window.start, window.end});
    return std::any_of(rows.begin(), rows.end(), [&](const Row &row) {
        const double start = std::max(row.real(QStringLiteral("started_at")), window.start);
        return CategoryRollupBuilder::countedSeconds(start, row.real(QStringLiteral("ended_at"))) > 0;
    });
}
} // namespace

Report prune(double cutoff, const Calendar &calendar, Connection &db)
{
    DayCache days(calendar);
    const QString cutoffKey = CalendarDay::key(cutoff, calendar);
    std::vector<QString> candidates;
    const auto ends = db.rows(QStringLiteral("SELECT DISTINCT ended_at FROM activity_interval\n"
                                             "WHERE ended_at IS NOT NULL AND ended_at < ?\nORDER BY ended_at"),
                              {cutoff});
    for (const Row &row : ends) {
        const QString key = days.key(row.real(QStringLiteral("ended_at")));
        if (key < cutoffKey && (candidates.empty() || candidates.back() != key))
            candidates.push_back(key);
    }
    // Ends come in time order, so their keys do already; sorting keeps the promise for odd calendars.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    Report report;
    for (const QString &day : candidates) {
        const auto window = CalendarDay::window(day, calendar);
        if (!window)
            continue;
        if (!CategoryRollupStore::hasRows(day, db) && hasCountedActiveTime(*window, db)) {
            report.blockedOn = day;
            return report;
        }
        db.execute(QStringLiteral("DELETE FROM activity_interval\nWHERE ended_at IS NOT NULL AND ended_at >= ? AND ended_at < ?"),
                   {window->start, window->end});
        report.intervalsDeleted += db.changes();
        report.daysPruned.push_back(day);
    }
    return report;
}

} // namespace focuskit::RetentionPruner
