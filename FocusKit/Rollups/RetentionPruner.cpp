#include "FocusKit/Rollups/RetentionPruner.h"

#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Rollups/CategoryRollupBuilder.h"
#include "FocusKit/Rollups/DayCache.h"
#include "FocusKit/Storage/CategoryRollupStore.h"
#include "FocusKit/Storage/IntervalStore.h"

#include <algorithm>

namespace focuskit::RetentionPruner {

namespace {
// Whether the day's category rollup would have a row: an active interval that ended in the day
// and whose part in the day counts for at least one second. Time that rounds to 0 s never gets a
// row, so it must not hold the day (and every later day) back for ever.
bool hasCountedActiveTime(const DayWindow &window, Connection &db)
{
    const auto spans = IntervalStore::activeSpansEndingIn(window.start, window.end, db);
    return std::any_of(spans.begin(), spans.end(), [&](const std::pair<double, double> &span) {
        return CategoryRollupBuilder::countedSeconds(std::max(span.first, window.start), span.second) > 0;
    });
}
} // namespace

Report prune(double cutoff, const Calendar &calendar, Connection &db)
{
    DayCache days(calendar);
    const QString cutoffKey = CalendarDay::key(cutoff, calendar);
    std::vector<QString> candidates;
    for (const double end : IntervalStore::closedEnds(cutoff, db)) {
        const QString key = days.key(end);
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
        report.intervalsDeleted += IntervalStore::prune(window->start, window->end, db);
        report.daysPruned.push_back(day);
    }
    return report;
}

} // namespace focuskit::RetentionPruner
