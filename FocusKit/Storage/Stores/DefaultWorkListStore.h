#pragma once

#include "FocusKit/Records/TargetRule.h"
#include "FocusKit/Records/WorkTarget.h"

#include <QString>

#include <vector>

namespace focuskit {

class Connection;

/** The default work list (table `default_work_target`): the apps and websites offered for new
    goals. Its rows belong to no goal; read back, each carries the goal id `goalId`. Operations run
    inside the caller's read or write and pass the database's errors on unchanged. */
namespace DefaultWorkListStore {

/** The goal id every default-list target reads back with; no goal has it. */
inline const QString goalId = QStringLiteral("default-work-list");

bool isEmpty(Connection &db);
/** Oldest first, ties in the order stored. A `kind` other than "site" reads as an app target. */
std::vector<WorkTarget> fetch(Connection &db);
/** Replaces the whole list (the targets' goal ids are not stored). Two targets with one id fail
    the replace with a constraint error; the enclosing write then keeps the old list. */
void replace(const std::vector<WorkTarget> &targets, Connection &db);

/** A session's targets, in the order they were inserted, read as the list reads its own: a
    kind other than "site" is an app target, so an unexpected text never fails the read. */
std::vector<TargetRule> sessionTargetRules(const QString &sessionId, Connection &db);

} // namespace DefaultWorkListStore
} // namespace focuskit
