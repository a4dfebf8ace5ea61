#pragma once

#include "FocusKit/Records/ActivityInterval.h"

#include <functional>
#include <vector>

namespace focuskit {

class Connection;

/// The activity intervals that touch a window, read for scanning many of them at once.
namespace WindowIntervals {

/// The intervals that start before `to` and are open or end after `from`, ordered by start, then
/// id: the rows of `IntervalStore::overlapping`, read column by column with repeated app, site and
/// path texts shared between intervals instead of decoded row by row. The dashboard reads every
/// interval retention keeps this way. Runs inside the caller's read; throws DatabaseError, and
/// DecodingError for a state that names no case.
/// `keep`, when given, sees each interval as it is read, may change it, and decides whether it is
/// kept; the order is that of the kept intervals afterwards.
[[nodiscard]] std::vector<ActivityInterval> read(double from, double to, Connection &db,
                                                 const std::function<bool(ActivityInterval &)> &keep = {});

} // namespace WindowIntervals
} // namespace focuskit
