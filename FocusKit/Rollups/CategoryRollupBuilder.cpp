#include "FocusKit/Rollups/CategoryRollupBuilder.h"

#include "FocusKit/Storage/ClassificationStore.h"
#include "FocusKit/Classification/Classifier.h"
#include "FocusKit/Focus/IntervalClipper.h"
#include "FocusKit/Focus/TargetMatcher.h"
#include "FocusKit/Records/CategoryDayRollup.h"
#include "FocusKit/Records/Goal.h"
#include "FocusKit/Rollups/KeyedDay.h"
#include "FocusKit/Storage/CategoryRollupStore.h"
#include "FocusKit/Storage/Connection.h"
#include "FocusKit/Storage/GoalStore.h"
#include "FocusKit/Storage/IntervalStore.h"

#include <QHash>

namespace focuskit::CategoryRollupBuilder {

namespace {
struct GoalRules
{
    QString bucket;
    std::vector<TargetRule> rules;
};

std::vector<GoalRules> goalWorkLists(Connection &db)
{
    std::vector<GoalRules> result;
    for (const Goal &goal : GoalStore::allGoals(db)) {
        GoalRules entry{CategoryDayRollup::goalBucket(goal.id), {}};
        for (const WorkTarget &target : GoalStore::workTargets(goal.id, db))
            entry.rules.push_back(target.rule());
        if (!entry.rules.empty()) // a goal without targets never matches
            result.push_back(std::move(entry));
    }
    return result;
}

// What decides a bucket: read once for any number of days.
struct Bucketing
{
    Classifier classifier;
    std::vector<GoalRules> goals;

    explicit Bucketing(Connection &db)
        : classifier(ClassificationStore::all(db))
        , goals(goalWorkLists(db))
    {
    }

    QString bucketOf(const ActivityInterval &interval) const
    {
        for (const GoalRules &goal : goals) {
            if (TargetMatcher::matches(interval, goal.rules))
                return goal.bucket;
        }
        return classifier.category(interval.bundleId, interval.host);
    }
};

void rebuildDay(const QString &dayKey, const Bucketing &bucketing, const Calendar &calendar, double now, Connection &db)
{
    const std::optional<KeyedDay> day = KeyedDay::of(dayKey, calendar);
    if (!day)
        return;
    const DayWindow &window = day->window;
    const std::vector<ActivityInterval> intervals = IntervalStore::overlapping(window.start, window.end, db);

    QHash<QString, qint64> seconds;
    // An open interval counts up to now (clipBounds also stops it at the window's end): a day
    // still running must not be credited with the hours until midnight.
    for (const ClippedInterval &clipped : IntervalClipper::clipBounds(intervals, window.start, window.end, now)) {
        const ActivityInterval &interval = *clipped.interval;
        if (interval.state != ActivityState::active)
            continue;
        const qint64 counted = countedSeconds(clipped.startedAt, clipped.endedAt);
        if (counted <= 0)
            continue;
        seconds[bucketing.bucketOf(interval)] += counted;
    }
    CategoryRollupStore::replace(day->key, seconds, db);
}
} // namespace

void rebuild(const QString &dayKey, const Calendar &calendar, double now, Connection &db)
{
    if (!KeyedDay::of(dayKey, calendar))
        return; // nothing to read either
    rebuildDay(dayKey, Bucketing(db), calendar, now, db);
}

void rebuild(const QStringList &dayKeys, const Calendar &calendar, double now, Connection &db)
{
    if (dayKeys.isEmpty())
        return;
    const Bucketing bucketing(db);
    for (const QString &dayKey : dayKeys)
        rebuildDay(dayKey, bucketing, calendar, now, db);
}

} // namespace focuskit::CategoryRollupBuilder
