#include "FocusKit/Facade/DefaultWorkListSeed.h"

#include "FocusKit/Storage/Connection.h"
#include "FocusKit/Storage/DefaultWorkListStore.h"
#include "FocusKit/Storage/GoalStore.h"
#include "FocusKit/Storage/Uuid.h"

namespace focuskit::DefaultWorkListSeed {

namespace {
WorkTarget copyOf(TargetKind kind, std::optional<QString> bundleId, std::optional<QString> host,
                  std::optional<QString> pathPrefix, const Clock &clock)
{
    return WorkTarget{Uuid::newText(), DefaultWorkListStore::goalId, kind, std::move(bundleId), std::move(host),
                      std::move(pathPrefix), clock()};
}
} // namespace

std::optional<std::vector<WorkTarget>> latestSessionTargets(const Clock &clock, Connection &db)
{
    const QVariant sessionId = db.scalar(QStringLiteral("SELECT id FROM session ORDER BY started_at DESC LIMIT 1"));
    if (sessionId.isNull())
        return std::nullopt;
    std::vector<WorkTarget> targets;
    // Read column by column: an unexpected kind text seeds an app target instead of failing the open.
    for (const Row &row : db.rows(QStringLiteral("SELECT * FROM session_target WHERE session_id = ?"), {sessionId})) {
        targets.push_back(copyOf(DefaultWorkListStore::kindOf(row.text(QStringLiteral("kind"))),
                                 row.optionalText(QStringLiteral("bundle_id")), row.optionalText(QStringLiteral("host")),
                                 row.optionalText(QStringLiteral("path_prefix")), clock));
    }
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
        targets.push_back(copyOf(target.kind, target.bundleId, target.host, target.pathPrefix, clock));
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
