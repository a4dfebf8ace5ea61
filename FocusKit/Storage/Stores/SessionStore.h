#pragma once

#include "FocusKit/Records/Session.h"
#include "FocusKit/Records/SessionTarget.h"
#include "FocusKit/Records/WorkTarget.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace focuskit {

class Connection;

/** Sessions (table `session`) and their targets (table `session_target`). Operations run inside the
    caller's read or write and pass the database's errors on unchanged. */
namespace SessionStore {

/** The running session (no end), or none. */
std::optional<Session> running(Connection &db);
/** The newest sessions by start, running or ended. */
std::vector<Session> recent(qint64 limit, Connection &db);
/** The planned seconds of the newest sessions by start, running or ended, newest first. */
std::vector<qint64> recentPlannedSeconds(qint64 limit, Connection &db);
/** The finished sessions that started in [start, end), oldest first, ties by id. */
std::vector<Session> finished(double start, double end, Connection &db);
/** The ids of the finished sessions that started in [start, end], in no particular order. */
std::vector<QString> finishedIdsStartedIn(double start, double end, Connection &db);
/** The starts of every finished session, oldest first. */
std::vector<double> finishedStarts(Connection &db);
/** The start of the oldest finished session, or none. */
std::optional<double> earliestFinishedStart(Connection &db);
/** The id of the session that started last, running or ended, or none. */
std::optional<QString> latestId(Connection &db);
/** The sessions, running or ended, that overlap [start, end), in no particular order. */
std::vector<Session> overlapping(double start, double end, Connection &db);
/** The start and end (none while running) of each session `overlapping` finds, in no particular
    order: for callers that look at when sessions were, not at what they hold. */
std::vector<std::pair<double, std::optional<double>>> overlappingSpans(double start, double end, Connection &db);
/** Whether a session, running or ended, overlaps [start, end); an ended session lasts at least 1 s
    here, so one that ended as it started still takes its second. */
bool isAnyOverlapping(double start, double end, Connection &db);
/** The session's targets in the order they were inserted. */
std::vector<SessionTarget> targets(const QString &sessionId, Connection &db);
/** Inserts the session row, then one session target per work target in the given order (kind,
    bundle id, host and path prefix; the target's own id, goal and time are not copied). */
void insert(const Session &session, const std::vector<WorkTarget> &targets, Connection &db);

} // namespace SessionStore
} // namespace focuskit
