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

/** Inserts the runs as given (see SessionOutcome::storedRuns), and for each session that had no runs
    before, its runs as one value of `run_timeline`. Deletes nothing: call it once, for a session that
    has no runs yet and whose row is stored (a missing row fails with the foreign-key error); a second
    call for a session leaves it without a value, and its runs are then read from their rows. */
void insertRuns(std::span<const FocusRun> runs, Connection &db);
/** Stores the value of the session's runs (`runsOfSession`, every one of them) in `run_timeline`. */
void storeTimeline(const std::vector<FocusRun> &runs, Connection &db);
/** Stores the value of every finished session that has runs and none, from its rows: once for the
    sessions of an earlier build. A session with a run whose kind or end reason this build does not
    know gets none, so its rows stay the answer. */
void storeMissingTimelines(Connection &db);
/** The session's runs by ordinal. */
std::vector<FocusRun> runsOfSession(const QString &sessionId, Connection &db);
/** The runs that start in [start, end), grouped by session id, each list by ordinal. A run counts
    by its start alone; a session without such a run has no entry. The read selects the three kinds
    by name, so a stored kind that names none of them is left out rather than failing the read. */
std::map<QString, std::vector<FocusRun>> runs(double start, double end, Connection &db);
/** The columns `readRuns` expects, in its order. */
inline constexpr char runColumns[] = "id, session_id, goal_id, kind, started_at, ended_at, seconds, ordinal, "
                                     "offset_seconds, bundle_id, app_name, host, ended_by";
/** The runs that start at `from` or later, of the three kinds, grouped as `runs` groups them, read from
    the sessions' values in `run_timeline`; false, with `bySession` left empty, when the values do not
    hold every such run of `focus_run` (runs written around this store) or one does not decode. */
bool readTimelines(double from, Connection &db, std::map<QString, std::vector<FocusRun>> &bySession);
/** Steps through `rows` (of `runColumns`), appending each run to its session's list in row order. */
void readRuns(Statement &rows, std::map<QString, std::vector<FocusRun>> &bySession);
/** The focused runs that start in [start, end), by start. */
std::vector<FocusRun> focusedRuns(double start, double end, Connection &db);

} // namespace FocusRunStore
} // namespace focuskit
