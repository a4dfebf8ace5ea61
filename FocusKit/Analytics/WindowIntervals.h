#pragma once

#include "FocusKit/Records/ActivityInterval.h"

#include <functional>
#include <vector>

namespace focuskit {

class Connection;

/// The activity intervals that touch a window, read for scanning many of them at once.
namespace WindowIntervals {

/// Visits the intervals that start before `to` and are open or end after `from`: the rows of
/// `IntervalStore::overlapping`, read column by column with repeated app, site and path texts
/// shared between intervals instead of decoded row by row, and without holding them all. The
/// dashboard reads every interval retention keeps this way. They come in order of start, but
/// equal starts not necessarily by id. `keep` sees each interval once its id, instants and state
/// are read and before its texts are, may change those, and decides whether `visit` gets it.
/// Runs inside the caller's read; throws DatabaseError, and DecodingError for a state that names
/// no case.
void visit(double from, double to, Connection &db, const std::function<bool(ActivityInterval &)> &keep,
           const std::function<void(ActivityInterval &&)> &visit);

} // namespace WindowIntervals
} // namespace focuskit
