#pragma once

#include "FocusKit/Focus/SessionOutcome.h"
#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Records/Session.h"
#include "FocusKit/Records/SessionEndReason.h"
#include "FocusKit/Records/TargetRule.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace focuskit {

class Calendar;
class Connection;
class IntervalCache;
class TargetRuleCache;

/** A session's outcome from the database, and the closing step that stores everything derived
    from it. Each operation runs inside the caller's read or write and throws the access layer's
    errors; the closing step relies on that write to store all of it or nothing. */
namespace SessionEnding {

/** The rules a session is measured against: its own targets, else its goal's current work list,
    else none (every active moment is then drift). */
[[nodiscard]] std::vector<TargetRule> rules(const Session &session, Connection &db);

/** The outcome over the session's window (to its end, or to `now` while it runs), with an interval
    that is still open counted up to `now`. A window that is not longer than zero gives the empty
    outcome without reading anything. `grace` is sanitised (clamped to 0...300 s). */
[[nodiscard]] SessionOutcome outcome(const Session &session, double now, double grace, Connection &db);
/** The same outcome, with the intervals read through `intervals` and the rules through `rules`,
    which keep them between calls: the running session's outcome every second reads only what
    changed since the last one.
    `unwritten` (IntervalWriter::unwritten) is laid over what the file holds: an interval with the id
    of a stored one replaces it, the others are added. */
[[nodiscard]] SessionOutcome outcome(const Session &session, double now, double grace, IntervalCache &intervals,
                                     TargetRuleCache &rules, Connection &db,
                                     std::span<const ActivityInterval> unwritten = {});
/** The same outcome from what `intervals` and `rules` keep, without reading (so outside any
    transaction): none when `dataVersion` (`Connection::dataVersion()` taken just before) or the
    connection's change log says something they keep may be stale, and the outcome above must be read. */
[[nodiscard]] std::optional<SessionOutcome> keptOutcome(const Session &session, double now, double grace,
                                                        IntervalCache &intervals, const TargetRuleCache &rules,
                                                        const Connection &db, qint64 dataVersion,
                                                        std::span<const ActivityInterval> unwritten = {});

/** Closes the running session `id` at `at` and stores its summary columns, its focus runs, the day
    and category rollups of its start day and the whole score table (through the day of `at`).
    Returns the outcome, or none (and writes nothing) when no session has that id or it has ended.
    `now` is the current time: open intervals count up to it. */
std::optional<SessionOutcome> end(const QString &id, double at, SessionEndReason reason, const Calendar &calendar,
                                  double grace, double now, Connection &db);

/** The steps of `end` after the session's `endedAt` and `endReason` are set: computes the outcome,
    updates the row (which must exist), stores the runs, rebuilds the start day's rollups and the
    whole score table through the day of `scoreThrough`. Also used to log a stretch of work as a
    session, which passes the current time there: the rebuild replaces the whole table, so ending it
    at an older stretch's end would drop the scores of the days after it. */
SessionOutcome storeEnded(Session session, const Calendar &calendar, double grace, double now, double scoreThrough,
                          Connection &db);

} // namespace SessionEnding
} // namespace focuskit
