#pragma once

#include "FocusKit/Rollups/RetentionPruner.h"

#include <QStringList>

#include <optional>

namespace focuskit {

class Calendar;
class Connection;

/** The daily maintenance: complete the category rollups of past days, carry the score table on to
    today, then prune old raw activity. Day rollups are built from sessions and are not touched.
    Every operation runs inside the caller's one write, so a failure rolls back the rebuilt rollups,
    the scores, the record of the run and every deletion together. */
namespace Maintenance {

/** Completes the category rollups, rebuilds the score table through the day of `now`, records
    `now` as the last run, then prunes the intervals of days before the same wall-clock time
    `retentionDays` calendar days before `now`. A retention of 0 or less prunes nothing and gives
    the empty report. */
RetentionPruner::Report run(int retentionDays, double now, const Calendar &calendar, Connection &db);

/** `run` up to the pruning: completes the category rollups, then `finishRun`. Returns the instant
    before whose day raw activity goes (see `run`), none when nothing is to be pruned;
    RetentionPruner then prunes up to it, at once or in slices. */
std::optional<double> prepare(int retentionDays, double now, const Calendar &calendar, Connection &db);
/** `prepare` after the category rollups (which may have been rebuilt in slices before it):
    rebuilds the score table through the day of `now`, stores the values of the day buckets of
    intervals that ended by `now` (IntervalStore::storeMissingDays) and records the run; the same
    result. */
std::optional<double> finishRun(int retentionDays, double now, const Calendar &calendar, Connection &db);

/** Rebuilds the category rollup of every day before today that ended since the last recorded run
    (the run's own day included), or, before the first run, of every past day. Ending a session
    writes its day's rows up to that moment; this counts the rest of the day once it is over. Days
    before the day of the earliest remaining interval end are never rebuilt: their raw activity may
    be pruned already, and their rows are all that is left of them. */
void completeCategoryRollups(double now, const Calendar &calendar, Connection &db);
/** The days `completeCategoryRollups` rebuilds, oldest first: every past day before the first
    run, so they can be rebuilt a few per write. */
[[nodiscard]] QStringList daysToComplete(double now, const Calendar &calendar, Connection &db);

/** Keys every stored day again in `calendar`'s zone, after the days were keyed in another one:
    rebuilds all day rollups from the finished sessions, the category rollups of every day whose
    raw activity is still kept (through the day after today, which the other zone may have keyed),
    and the score table through the day of `now`. Category rows of days already pruned stay as
    they are: nothing is left to rebuild them from. */
void rekeyDays(double now, const Calendar &calendar, Connection &db);

} // namespace Maintenance
} // namespace focuskit
