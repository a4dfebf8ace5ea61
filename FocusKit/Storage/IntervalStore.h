#pragma once

#include "FocusKit/Records/ActivityInterval.h"

#include <QtGlobal>

#include <optional>
#include <vector>

namespace focuskit {

class Connection;

/// Queries on the activity_interval table. Each runs on the connection of the caller's read or write,
/// opens no transaction of its own and passes every database error on unchanged. Instants are
/// seconds since 1970.
namespace IntervalStore {

/// Every open interval, newest first.
std::vector<ActivityInterval> openIntervals(Connection &db);
/// The newest open interval, or none.
std::optional<ActivityInterval> latestOpen(Connection &db);
/// The newest `limit` intervals, open or closed, newest first.
std::vector<ActivityInterval> recent(qint64 limit, Connection &db);
/// Every interval overlapping the half-open window [from, to), open ones included, oldest first.
std::vector<ActivityInterval> overlapping(double from, double to, Connection &db);
/// The earliest end of a closed interval, or none when every interval is open or there is none.
std::optional<double> earliestEnd(Connection &db);
/// The starts of the intervals that started before `before`, open or closed.
std::vector<double> startsBefore(double before, Connection &db);
/// Inserts the interval (its id is ignored) and returns it with the new row id.
ActivityInterval insert(ActivityInterval interval, Connection &db);
/// Sets the end to the later of the interval's start and `at`; an interval without id is left alone.
void close(const ActivityInterval &interval, double at, Connection &db);
/// Deletes closed intervals that ended before `before`, never an open one; returns how many.
qint64 prune(double before, Connection &db);

} // namespace IntervalStore
} // namespace focuskit
