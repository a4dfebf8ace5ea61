#include "FocusKit/Rollups/SessionEnding.h"

#include "FocusKit/Focus/SessionCalculator.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Rollups/CategoryRollupBuilder.h"
#include "FocusKit/Rollups/RollupBuilder.h"
#include "FocusKit/Rollups/ScoreBuilder.h"
#include "FocusKit/Rollups/TargetRuleCache.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Stores/FocusRunStore.h"
#include "FocusKit/Storage/Stores/GoalStore.h"
#include "FocusKit/Storage/Stores/IntervalCache.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "FocusKit/Storage/Mappings/SessionMapping.h"
#include "FocusKit/Storage/Stores/SessionStore.h"
#include "FocusKit/Base/TimeOrderError.h"

#include <algorithm>

namespace focuskit::SessionEnding {

namespace {
void layOver(std::vector<ActivityInterval> &stored, std::span<const ActivityInterval> unwritten, double from, double to)
{
    for (const ActivityInterval &interval : unwritten) {
        const auto same = interval.id ? std::find_if(stored.begin(), stored.end(),
                                                     [&](const ActivityInterval &row) { return row.id == interval.id; })
                                      : stored.end();
        if (same != stored.end())
            *same = interval;
        else if (interval.startedAt < to && interval.endedAt.value_or(to) > from)
            stored.push_back(interval);
    }
}

SessionOutcome calculate(const Session &session, double now, double grace, std::span<const ActivityInterval> stored,
                         const std::vector<TargetRule> &rules, std::span<const ActivityInterval> unwritten)
{
    if (unwritten.empty())
        return SessionCalculator::outcome(session, stored, rules, now, grace);
    std::vector<ActivityInterval> all(stored.begin(), stored.end());
    layOver(all, unwritten, session.startedAt, session.endedAt.value_or(now));
    return SessionCalculator::outcome(session, all, rules, now, grace);
}
} // namespace

std::vector<TargetRule> rules(const Session &session, Connection &db)
{
    std::vector<TargetRule> result;
    for (const SessionTarget &target : SessionStore::targets(session.id, db))
        result.push_back(target.rule());
    if (result.empty() && session.goalId) {
        for (const WorkTarget &target : GoalStore::workTargets(*session.goalId, db))
            result.push_back(target.rule());
    }
    return result;
}

SessionOutcome outcome(const Session &session, double now, double grace, Connection &db)
{
    const double end = session.endedAt.value_or(now);
    if (!(end > session.startedAt))
        return {};
    const std::vector<ActivityInterval> intervals = IntervalStore::overlapping(session.startedAt, end, db);
    return SessionCalculator::outcome(session, intervals, rules(session, db), now, grace);
}

SessionOutcome outcome(const Session &session, double now, double grace, IntervalCache &intervals,
                       TargetRuleCache &ruleCache, Connection &db, std::span<const ActivityInterval> unwritten)
{
    const double end = session.endedAt.value_or(now);
    if (!(end > session.startedAt))
        return {};
    const std::span<const ActivityInterval> stored = intervals.overlapping(session.startedAt, end, db);
    return calculate(session, now, grace, stored, ruleCache.rules(session, db), unwritten);
}

std::optional<SessionOutcome> keptOutcome(const Session &session, double now, double grace, IntervalCache &intervals,
                                          const TargetRuleCache &ruleCache, const Connection &db, qint64 dataVersion,
                                          std::span<const ActivityInterval> unwritten)
{
    const double end = session.endedAt.value_or(now);
    if (!(end > session.startedAt))
        return SessionOutcome{};
    const std::vector<TargetRule> *rules = ruleCache.keptRules(session, db, dataVersion);
    if (!rules)
        return std::nullopt;
    const std::optional<std::span<const ActivityInterval>> stored =
        intervals.keptOverlapping(session.startedAt, end, db, dataVersion);
    if (!stored)
        return std::nullopt;
    return calculate(session, now, grace, *stored, *rules, unwritten);
}

SessionOutcome storeEnded(Session session, const Calendar &calendar, double grace, double now, double scoreThrough,
                          Connection &db)
{
    Q_ASSERT(session.endedAt);
    TimeOrderError::check(QStringLiteral("session ") + session.id, session.startedAt, *session.endedAt);
    const SessionOutcome result = outcome(session, now, grace, db);
    session = result.summarised(std::move(session));
    Records::update(session, db);
    FocusRunStore::insertRuns(result.storedRuns(session), db);

    // A session counts on the day it started, also when it ran past midnight.
    const QString day = CalendarDay::key(session.startedAt, calendar);
    RollupBuilder::rebuild(day, calendar, db);
    CategoryRollupBuilder::rebuild(day, calendar, now, db);
    ScoreBuilder::rebuild(scoreThrough, calendar, ScoreParameters::standard, db);
    return result;
}

std::optional<SessionOutcome> end(const QString &id, double at, SessionEndReason reason, const Calendar &calendar,
                                  double grace, double now, Connection &db)
{
    std::optional<Session> session = Records::fetchByKey<Session>(db, {id});
    if (!session || session->endedAt)
        return std::nullopt;
    session->endedAt = at;
    session->endReason = reason;
    return storeEnded(std::move(*session), calendar, grace, now, at, db);
}

} // namespace focuskit::SessionEnding
