#include "FocusKit/Rollups/RollupBuilder.h"

#include "FocusKit/Records/DayRollup.h"
#include "FocusKit/Records/Session.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Rollups/DayTotals.h"
#include "FocusKit/Rollups/KeyedDay.h"
#include "FocusKit/Storage/Stores/DayRollupStore.h"
#include "FocusKit/Storage/Stores/FocusRunStore.h"
#include "FocusKit/Storage/Stores/SessionStore.h"

#include <map>
#include <set>

namespace focuskit::RollupBuilder {

namespace {
DayRollup rowOf(const QString &day, const std::optional<QString> &goalId, const DayTotals &totals)
{
    return DayRollup{day,
                     goalId,
                     totals.focused,
                     totals.focused + totals.drift,
                     totals.drift,
                     totals.sessions,
                     totals.interruptions,
                     totals.longestFocus};
}
} // namespace

void rebuild(const QString &dayKey, const Calendar &calendar, Connection &db)
{
    const std::optional<KeyedDay> day = KeyedDay::of(dayKey, calendar);
    if (!day)
        return;

    const std::vector<Session> sessions = SessionStore::finished(day->window.start, day->window.end, db);

    DayTotals allGoals;
    std::map<QString, DayTotals> byGoal;
    for (const Session &session : sessions) {
        const std::vector<FocusRun> runs = FocusRunStore::runsOfSession(session.id, db);
        allGoals.add(runs);
        if (session.goalId)
            byGoal[*session.goalId].add(runs);
    }

    std::vector<DayRollup> rows;
    if (!sessions.empty()) {
        rows.push_back(rowOf(day->key, std::nullopt, allGoals));
        for (const auto &[goalId, totals] : byGoal)
            rows.push_back(rowOf(day->key, goalId, totals));
    }
    DayRollupStore::replace(day->key, [&rows] { return rows; }, db);
}

std::vector<QString> rebuildAll(const Calendar &calendar, Connection &db)
{
    std::set<QString> days;
    for (const double start : SessionStore::finishedStarts(db))
        days.insert(CalendarDay::key(start, calendar));
    for (QString &day : DayRollupStore::days(db))
        days.insert(std::move(day));

    // std::set<QString> orders by UTF-16 units; day keys are ASCII, where that is text order.
    std::vector<QString> keys(days.begin(), days.end());
    for (const QString &key : keys)
        rebuild(key, calendar, db);
    return keys;
}

} // namespace focuskit::RollupBuilder
