#pragma once

#include "FocusKit/Records/WorkTarget.h"
#include "FocusKit/Base/Clock.h"

#include <optional>
#include <vector>

namespace focuskit {

class Connection;

/** Fills an empty default work list, at every opening of the database, from the work list the user
    used last: the targets of the session that started last, else the work list of the only active
    goal, else nothing. New targets get new ids, the default list's goal id and `clock()` as their
    time (read anew for each). Operations run inside the caller's read or write. */
namespace DefaultWorkListSeed {

/** Seeds the list when it has no row; returns what it stored (empty when it stored nothing).
    Runs inside a write: the check and the inserts must not be separated. */
std::vector<WorkTarget> seedIfNeeded(const Clock &clock, Connection &db);
/** What a seed would store: the latest session's targets when there are any, else the work list of
    the one active goal; none with no or several active goals. */
std::optional<std::vector<WorkTarget>> seedTargets(const Clock &clock, Connection &db);
/** The targets of the session that started last (running or ended, any source) as default-list
    targets, in the order the database returns them; none when there is no session. */
std::optional<std::vector<WorkTarget>> latestSessionTargets(const Clock &clock, Connection &db);

} // namespace DefaultWorkListSeed
} // namespace focuskit
