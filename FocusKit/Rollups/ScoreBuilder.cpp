#include "FocusKit/Rollups/ScoreBuilder.h"

#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Rollups/PerformanceScore.h"
#include "FocusKit/Storage/Stores/DayRollupStore.h"
#include "FocusKit/Storage/Stores/ScoreDayStore.h"
#include "FocusKit/Storage/Stores/SessionStore.h"

#include <QHash>

namespace focuskit::ScoreBuilder {

std::vector<ScoreDay> rebuild(double now, const Calendar &calendar, const ScoreParameters &parameters, Connection &db)
{
    const std::optional<double> firstStart = SessionStore::earliestFinishedStart(db);
    if (!firstStart) {
        ScoreDayStore::replaceAll({}, db);
        return {};
    }

    const auto keys = CalendarDay::keys(*firstStart, now, calendar);
    QHash<QString, PerformanceScore::DayInput> inputs;
    const QString first = keys.empty() ? QString() : keys.front();
    const QString last = keys.empty() ? QString() : keys.back();
    for (const DayRollup &row : DayRollupStore::rollups(first, last, std::nullopt, db)) {
        // Two all-goals rows for one day cannot come from the rollup builder; keep the first.
        if (!inputs.contains(row.day))
            inputs.insert(row.day, {row.focusedSeconds, row.loggedSeconds, row.longestFocusSeconds});
    }

    std::vector<std::pair<QString, PerformanceScore::DayInput>> days;
    days.reserve(keys.size());
    for (const QString &key : keys)
        days.emplace_back(key, inputs.value(key));

    std::vector<ScoreDay> scores = PerformanceScore::series(days, parameters);
    ScoreDayStore::replaceAll(scores, db);
    return scores;
}

} // namespace focuskit::ScoreBuilder
