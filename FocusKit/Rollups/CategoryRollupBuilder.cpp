#include "FocusKit/Rollups/CategoryRollupBuilder.h"

#include "FocusKit/Storage/Stores/ClassificationStore.h"
#include "FocusKit/Classification/Classifier.h"
#include "FocusKit/Focus/TargetMatcher.h"
#include "FocusKit/Records/CategoryDayRollup.h"
#include "FocusKit/Records/Goal.h"
#include "FocusKit/Rollups/KeyedDay.h"
#include "FocusKit/Storage/Stores/CategoryRollupStore.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Stores/GoalStore.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"

#include <QHash>

#include <algorithm>
#include <utility>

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

struct Day
{
    QString key;
    DayWindow window;
};
} // namespace

void rebuild(const QString &dayKey, const Calendar &calendar, double now, Connection &db)
{
    rebuild(QStringList{dayKey}, calendar, now, db);
}

void rebuild(const QStringList &dayKeys, const Calendar &calendar, double now, Connection &db)
{
    std::vector<Day> days;
    for (const QString &key : dayKeys) {
        if (const std::optional<KeyedDay> day = KeyedDay::of(key, calendar))
            days.push_back({day->key, day->window});
    }
    if (days.empty())
        return; // nothing to read either
    // By end as well: a day the zone skipped is empty at the next day's start and must come first,
    // or the search for an interval's first day below could pass over that next day.
    std::sort(days.begin(), days.end(), [](const Day &a, const Day &b) {
        return std::pair(a.window.start, a.window.end) < std::pair(b.window.start, b.window.end);
    });
    days.erase(std::unique(days.begin(), days.end(), [](const Day &a, const Day &b) { return a.key == b.key; }),
               days.end());

    const Bucketing bucketing(db);
    std::vector<QHash<QString, qint64>> seconds(days.size());
    // One read for all the days: a read per day would walk every later interval again.
    IntervalStore::visitOverlapping(
        days.front().window.start, days.back().window.end, db,
        [](ActivityInterval &interval) { return interval.state == ActivityState::active; },
        [&](ActivityInterval &&interval) {
            // An open interval counts up to now: a day still running must not be credited with the
            // hours until midnight.
            const double start = interval.startedAt;
            const double end = interval.endedAt.value_or(now);
            const auto first = std::partition_point(days.begin(), days.end(),
                                                    [&](const Day &day) { return day.window.end <= start; });
            std::optional<QString> bucket;
            for (auto day = first; day != days.end() && day->window.start < end; ++day) {
                const double from = std::max(start, day->window.start);
                const double to = std::min(end, day->window.end);
                // Each interval is rounded on its own, per day; NaN and inverted bounds count nothing.
                if (!(to > from))
                    continue;
                const qint64 counted = countedSeconds(from, to);
                if (counted <= 0)
                    continue;
                if (!bucket)
                    bucket = bucketing.bucketOf(interval);
                seconds[std::size_t(day - days.begin())][*bucket] += counted;
            }
        });
    for (std::size_t i = 0; i < days.size(); ++i)
        CategoryRollupStore::replace(days[i].key, seconds[i], db);
}

} // namespace focuskit::CategoryRollupBuilder
