#include "FocusKit/Rollups/RetentionPruner.h"

#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Rollups/CategoryRollupBuilder.h"
#include "FocusKit/Storage/Stores/CategoryRollupStore.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"

#include <algorithm>
#include <limits>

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
    Report report;
    pruneOldestDays(cutoff, calendar, std::numeric_limits<int>::max(), report, db);
    return report;
}

bool pruneOldestDays(double cutoff, const Calendar &calendar, int maxDays, Report &report, Connection &db)
{
    const QString cutoffKey = CalendarDay::key(cutoff, calendar);
    // Each day is found from the earliest end left (an index lookup), so a slice never reads the
    // whole history; a day without a window is stepped over, end by end.
    double after = std::numeric_limits<double>::lowest();
    for (int pruned = 0; pruned < maxDays;) {
        const std::optional<double> end = IntervalStore::earliestEndBetween(after, cutoff, db);
        if (!end)
            return false;
        const QString day = CalendarDay::key(*end, calendar);
        if (day >= cutoffKey)
            return false;
        const auto window = CalendarDay::window(day, calendar);
        if (!window || *end < window->start || *end >= window->end) {
            after = *end;
            continue;
        }
        if (!CategoryRollupStore::hasRows(day, db) && hasCountedActiveTime(*window, db)) {
            report.blockedOn = day;
            return false;
        }
        report.intervalsDeleted += IntervalStore::prune(window->start, window->end, db);
        report.daysPruned.push_back(day);
        ++pruned;
    }
    return true;
}

} // namespace focuskit::RetentionPruner
