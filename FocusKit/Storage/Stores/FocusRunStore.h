#pragma once

#include "FocusKit/Records/FocusRun.h"
#include "FocusKit/Records/Session.h"

#include <QString>

#include <map>
#include <span>
#include <vector>

namespace focuskit {

class Connection;
class Statement;

/** The stored timelines of finished sessions (table `focus_run`). Operations run inside the caller's
    read or write and pass the database's errors on unchanged. */
namespace FocusRunStore {

/** Inserts the runs as given (see SessionOutcome::storedRuns). Deletes nothing: call it once, for a
    session that has no runs yet and whose row is stored (a missing row fails with the foreign-key error). */
void insertRuns(std::span<const FocusRun> runs, Connection &db);
/** The session's runs by ordinal. */
std::vector<FocusRun> runsOfSession(const QString &sessionId, Connection &db);
/** The runs that start in [start, end), grouped by session id, each list by ordinal. A run counts
    by its start alone; a session without such a run has no entry. The read selects the three kinds
    by name, so a stored kind that names none of them is left out rather than failing the read. */
std::map<QString, std::vector<FocusRun>> runs(double start, double end, Connection &db);
/** The columns `readRuns` expects, in its order. */
inline constexpr char runColumns[] = "id, session_id, goal_id, kind, started_at, ended_at, seconds, ordinal, "
                                     "offset_seconds, bundle_id, app_name, host, ended_by";
/** Steps through `rows` (of `runColumns`), appending each run to its session's list in row order. */
void readRuns(Statement &rows, std::map<QString, std::vector<FocusRun>> &bySession);
/** The focused runs that start in [start, end), by start. */
std::vector<FocusRun> focusedRuns(double start, double end, Connection &db);

} // namespace FocusRunStore
} // namespace focuskit
