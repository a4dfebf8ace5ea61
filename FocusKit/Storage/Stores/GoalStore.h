#pragma once

#include "FocusKit/Records/Goal.h"
#include "FocusKit/Records/GoalState.h"
#include "FocusKit/Records/WorkTarget.h"

#include <QString>

#include <optional>
#include <vector>

namespace focuskit {

class Connection;

/** Goals (table `goal`) and their work lists (table `work_target`). Every operation runs inside the
    caller's read or write and passes the database's errors on unchanged. */
namespace GoalStore {

/** Every goal, any state, by sort order, then creation time. */
std::vector<Goal> allGoals(Connection &db);
/** The goals in state active only, by sort order, then creation time. */
std::vector<Goal> activeGoals(Connection &db);
/** The goal's work list, oldest first; targets added at the same instant in the order stored. */
std::vector<WorkTarget> workTargets(const QString &goalId, Connection &db);
/** The work lists of every goal, in no particular order. */
std::vector<WorkTarget> allWorkTargets(Connection &db);
std::optional<Goal> goal(const QString &id, Connection &db);
/** Updates every column of the goal's row (state, sort order and state change included); inserts
    the goal when no row has its id. An update that fails otherwise is passed on, nothing inserted. */
void save(const Goal &goal, Connection &db);
/** Fails with a constraint error when the id is taken, a foreign-key error when no goal has the
    target's goal id. */
void insertTarget(const WorkTarget &target, Connection &db);
/** An id that no goal has changes nothing and is no error. */
void setState(const QString &id, GoalState state, double at, Connection &db);
/** Deletes the goal with its work targets and log entries (cascade); its sessions, runs and rollups
    keep its id. True when a row was deleted. */
bool deleteGoal(const QString &id, Connection &db);
/** True when a row was deleted. */
bool deleteTarget(const QString &id, Connection &db);

} // namespace GoalStore
} // namespace focuskit
