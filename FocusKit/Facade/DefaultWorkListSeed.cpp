#include "FocusKit/Facade/DefaultWorkListSeed.h"

#include "FocusKit/Storage/Stores/DefaultWorkListStore.h"
#include "FocusKit/Storage/Stores/GoalStore.h"
#include "FocusKit/Storage/Stores/SessionStore.h"
#include "FocusKit/Base/Uuid.h"

namespace focuskit::DefaultWorkListSeed {

namespace {
WorkTarget copyOf(TargetRule rule, const Clock &clock)
{
    return WorkTarget{Uuid::newText(), DefaultWorkListStore::goalId, rule.kind, std::move(rule.bundleId),
                      std::move(rule.host), std::move(rule.pathPrefix), clock()};
}
} // namespace

std::optional<std::vector<WorkTarget>> latestSessionTargets(const Clock &clock, Connection &db)
{
    const std::optional<QString> sessionId = SessionStore::latestId(db);
    if (!sessionId)
        return std::nullopt;
    std::vector<WorkTarget> targets;
    // Read leniently: an unexpected kind text seeds an app target instead of failing the open.
    for (TargetRule &rule : DefaultWorkListStore::sessionTargetRules(*sessionId, db))
        targets.push_back(copyOf(std::move(rule), clock));
    return targets;
}

std::optional<std::vector<WorkTarget>> seedTargets(const Clock &clock, Connection &db)
{
    if (auto fromSession = latestSessionTargets(clock, db); fromSession && !fromSession->empty())
        return fromSession;
    const std::vector<Goal> active = GoalStore::activeGoals(db);
    if (active.size() != 1)
        return std::nullopt;
    std::vector<WorkTarget> targets;
    for (const WorkTarget &target : GoalStore::workTargets(active.front().id, db))
        targets.push_back(copyOf(target.rule(), clock));
    return targets;
}

std::vector<WorkTarget> seedIfNeeded(const Clock &clock, Connection &db)
{
    if (!DefaultWorkListStore::isEmpty(db))
        return {};
    std::optional<std::vector<WorkTarget>> candidates = seedTargets(clock, db);
    if (!candidates || candidates->empty())
        return {};
    DefaultWorkListStore::replace(*candidates, db);
    return std::move(*candidates);
}

} // namespace focuskit::DefaultWorkListSeed
