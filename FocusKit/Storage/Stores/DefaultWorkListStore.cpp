#include "FocusKit/Storage/Stores/DefaultWorkListStore.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Mappings/RecordMapping.h"

namespace focuskit::DefaultWorkListStore {

namespace {
TargetKind kindOf(const QString &stored)
{
    return stored == QLatin1String("site") ? TargetKind::site : TargetKind::app;
}
} // namespace

bool isEmpty(Connection &db)
{
    return !db.row(QStringLiteral("SELECT 1 FROM default_work_target LIMIT 1")).has_value();
}

std::vector<WorkTarget> fetch(Connection &db)
{
    std::vector<WorkTarget> targets;
    // as for a goal's list: the order of insertion among targets of one instant
    for (const Row &row : db.rows(QStringLiteral("SELECT * FROM default_work_target ORDER BY added_at, rowid"))) {
        targets.push_back(WorkTarget{
            row.text(QStringLiteral("id")),
            goalId,
            kindOf(row.text(QStringLiteral("kind"))),
            row.optionalText(QStringLiteral("bundle_id")),
            row.optionalText(QStringLiteral("host")),
            row.optionalText(QStringLiteral("path_prefix")),
            row.real(QStringLiteral("added_at")),
        });
    }
    return targets;
}

std::vector<TargetRule> sessionTargetRules(const QString &sessionId, Connection &db)
{
    std::vector<TargetRule> rules;
    for (const Row &row : db.rows(QStringLiteral("SELECT * FROM session_target WHERE session_id = ? ORDER BY rowid"), {sessionId})) {
        rules.push_back(TargetRule{kindOf(row.text(QStringLiteral("kind"))), row.optionalText(QStringLiteral("bundle_id")),
                                   row.optionalText(QStringLiteral("host")), row.optionalText(QStringLiteral("path_prefix"))});
    }
    return rules;
}

void replace(const std::vector<WorkTarget> &targets, Connection &db)
{
    db.execute(QStringLiteral("DELETE FROM default_work_target"));
    Statement insert = db.prepare(QStringLiteral("INSERT INTO default_work_target (id, kind, bundle_id, host, path_prefix, added_at)\n"
                                                 "VALUES (?, ?, ?, ?, ?, ?)"));
    for (const WorkTarget &target : targets) {
        insert.bind({target.id, toString(target.kind), SqlValue::of(target.bundleId), SqlValue::of(target.host),
                     SqlValue::of(target.pathPrefix), target.addedAt});
        while (insert.step()) {
        }
    }
}

} // namespace focuskit::DefaultWorkListStore
