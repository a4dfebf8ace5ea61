#include "FocusKit/Storage/Stores/GoalStore.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Mappings/GoalMapping.h"
#include "FocusKit/Storage/Mappings/WorkTargetMapping.h"

namespace focuskit::GoalStore {

std::vector<Goal> allGoals(Connection &db)
{
    return Records::fetchAll<Goal>(db, QStringLiteral("SELECT * FROM goal ORDER BY sort_order, created_at"));
}

std::vector<Goal> activeGoals(Connection &db)
{
    return Records::fetchAll<Goal>(db, QStringLiteral("SELECT * FROM goal WHERE state = ? ORDER BY sort_order, created_at"),
                                   {toString(GoalState::active)});
}

std::vector<WorkTarget> workTargets(const QString &goalId, Connection &db)
{
    // Targets stored by one write share their instant (a session start stores its whole list):
    // the row id, which grows with each insert, keeps them in the order the user added them.
    return Records::fetchAll<WorkTarget>(
        db, QStringLiteral("SELECT * FROM work_target WHERE goal_id = ? ORDER BY added_at, rowid"), {goalId});
}

std::vector<WorkTarget> allWorkTargets(Connection &db)
{
    return Records::fetchAll<WorkTarget>(db, QStringLiteral("SELECT * FROM work_target"));
}

std::optional<Goal> goal(const QString &id, Connection &db)
{
    return Records::fetchByKey<Goal>(db, {id});
}

void save(const Goal &goal, Connection &db)
{
    Goal stored = goal;
    Records::save(stored, db);
}

void insertTarget(const WorkTarget &target, Connection &db)
{
    WorkTarget stored = target;
    Records::insert(stored, db);
}

void setState(const QString &id, GoalState state, double at, Connection &db)
{
    db.execute(QStringLiteral("UPDATE goal SET state = ?, state_changed_at = ? WHERE id = ?"), {toString(state), at, id});
}

bool deleteGoal(const QString &id, Connection &db)
{
    db.execute(QStringLiteral("DELETE FROM goal WHERE id = ?"), {id});
    return db.changes() > 0;
}

bool deleteTarget(const QString &id, Connection &db)
{
    db.execute(QStringLiteral("DELETE FROM work_target WHERE id = ?"), {id});
    return db.changes() > 0;
}

} // namespace focuskit::GoalStore
