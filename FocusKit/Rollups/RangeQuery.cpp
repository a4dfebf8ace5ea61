#include "FocusKit/Rollups/RangeQuery.h"

#include "FocusKit/Records/DayRollup.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Storage/Stores/DayRollupStore.h"

#include <QHash>

#include <algorithm>

namespace focuskit::RangeQuery {

Totals totals(const QString &firstDay, const QString &lastDay, const std::optional<QString> &goalId, Connection &db)
{
    Totals result;
    for (const DayRollup &row : DayRollupStore::rollups(firstDay, lastDay, goalId, db)) {
        result.focused += row.focusedSeconds;
        result.logged += row.loggedSeconds;
        result.drift += row.driftSeconds;
        result.sessions += row.sessionCount;
        result.interruptions += row.interruptions;
        result.longestFocus = std::max(result.longestFocus, row.longestFocusSeconds);
    }
    return result;
}

std::vector<Point> points(double first, double last, const std::optional<QString> &goalId, const Calendar &calendar,
                          Connection &db)
{
    const QStringList days = CalendarDay::keys(first, last, calendar);
    if (days.isEmpty())
        return {};
    QHash<QString, DayRollup> byDay;
    for (DayRollup &row : DayRollupStore::rollups(days.first(), days.last(), goalId, db))
        byDay.insert(row.day, std::move(row)); // a repeated day (never written so) keeps its last row
    std::vector<Point> result;
    result.reserve(days.size());
    for (const QString &day : days) {
        const auto found = byDay.constFind(day);
        if (found == byDay.cend())
            result.push_back({day, 0, 0});
        else
            result.push_back({day, found->focusedSeconds, found->loggedSeconds});
    }
    return result;
}

} // namespace focuskit::RangeQuery
