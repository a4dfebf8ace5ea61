#pragma once

#include "FocusKit/Records/ActivityInterval.h"

#include <QtGlobal>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace focuskit {

class Connection;

/** Queries on the activity_interval table. Each runs on the connection of the caller's read or write,
    opens no transaction of its own and passes every database error on unchanged. Instants are
    seconds since 1970. */
namespace IntervalStore {

/** Every open interval, newest first. */
std::vector<ActivityInterval> openIntervals(Connection &db);
/** The newest open interval, or none. */
std::optional<ActivityInterval> latestOpen(Connection &db);
/** The newest `limit` intervals, open or closed, newest first. */
std::vector<ActivityInterval> recent(qint64 limit, Connection &db);
/** Every interval overlapping the half-open window [from, to), open ones included, by start, then id:
    the one read of a window's activity, for the focus calculation, the rollups and the dashboard. */
std::vector<ActivityInterval> overlapping(double from, double to, Connection &db);
/** The same intervals, in no particular order, read column by column with
    repeated app, site and path texts shared, and never all held at once. `keep` sees each interval once its id, instants and
    state are read and before its texts are, may change those, and decides whether `visit` gets it.
    Throws DatabaseError, and DecodingError for a state that names no case. */
void visitOverlapping(double from, double to, Connection &db, const std::function<bool(ActivityInterval &)> &keep,
                      const std::function<void(ActivityInterval &&)> &visit);
/** The earliest end of a closed interval, or none when every interval is open or there is none. */
std::optional<double> earliestEnd(Connection &db);
/** The earliest start of any interval, or none when there is none. */
std::optional<double> earliestStart(Connection &db);
/** The interval with the id, or none. */
std::optional<ActivityInterval> byId(qint64 id, Connection &db);
/** Every interval that starts at exactly `at`, by id. */
std::vector<ActivityInterval> startingAt(double at, Connection &db);
/** Inserts the interval (its id is ignored) and returns it with the new row id. */
ActivityInterval insert(ActivityInterval interval, Connection &db);
/** Sets the end to the later of the interval's start and `at`; an interval without id is left alone. */
void close(const ActivityInterval &interval, double at, Connection &db);
/** The earliest end of a closed interval that ended after `after` and before `before`, or none. */
std::optional<double> earliestEndBetween(double after, double before, Connection &db);
/** (start, end) of each active interval that ended in [from, to), in no particular order. */
std::vector<std::pair<double, double>> activeSpansEndingIn(double from, double to, Connection &db);
/** Stores in `interval_day` the value (IntervalDay) of each of the `IntervalDay::storedDays` day
    buckets before the one of `before` that has intervals, holds no open one and has no value yet.
    A bucket with a state this build does not know gets none, so its rows stay the answer. For the
    writer's connection. */
void storeMissingDays(double before, Connection &db);
/** Deletes the closed intervals that ended in [from, before), never an open one; returns how many. */
qint64 prune(double from, double before, Connection &db);

} // namespace IntervalStore
} // namespace focuskit
