#pragma once

#include "FocusKit/Focus/SessionOutcome.h"
#include "FocusKit/Records/FocusRun.h"
#include "FocusKit/Records/Session.h"

#include <QString>

#include <map>
#include <vector>

namespace focuskit {

class Connection;

/// The stored timelines of finished sessions (table `focus_run`). Operations run inside the caller's
/// read or write and pass the database's errors on unchanged.
namespace FocusRunStore {

/// Stores the outcome's timeline as the session's runs, one per segment in timeline order: ordinal from
/// 0, the session's id and goal id, seconds and offset from the session's start rounded half away from
/// zero. Deletes nothing: call it once, for a session that has no runs yet and whose row is stored
/// (a missing row fails with the foreign-key error).
void insertRuns(const SessionOutcome &outcome, const Session &session, Connection &db);
/// The session's runs by ordinal.
std::vector<FocusRun> runsOfSession(const QString &sessionId, Connection &db);
/// The runs that start in [start, end), grouped by session id, each list by ordinal. A run counts
/// by its start alone; a session without such a run has no entry.
std::map<QString, std::vector<FocusRun>> runs(double start, double end, Connection &db);
/// The focused runs that start in [start, end), by start.
std::vector<FocusRun> focusedRuns(double start, double end, Connection &db);

} // namespace FocusRunStore
} // namespace focuskit
