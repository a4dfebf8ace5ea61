#pragma once

#include "FocusKit/Records/ActivityInterval.h"

#include <span>
#include <vector>

namespace focuskit {

/** One interval cut to a window, as bounds over the caller's interval; `interval` must outlive it. */
struct ClippedInterval
{
    const ActivityInterval *interval = nullptr;
    double startedAt = 0;
    double endedAt = 0;
};

namespace IntervalClipper {

/** The intervals cut to the window [windowStart, windowEnd): an open interval ends at `now`
    (and at the window's end when that is earlier). Intervals left with no positive length,
    including inverted and NaN bounds, are dropped. Every other field is kept. The result is
    sorted by `startedAt`, stable for equal starts. Linear when the input is already in order. */
std::vector<ActivityInterval> clip(std::span<const ActivityInterval> intervals, double windowStart, double windowEnd,
                                   double now);

/** The same cut and order as `clip`, without copying the intervals: the session calculator runs
    every second and this keeps its memory to a few words per interval. */
std::vector<ClippedInterval> clipBounds(std::span<const ActivityInterval> intervals, double windowStart,
                                        double windowEnd, double now);

} // namespace IntervalClipper
} // namespace focuskit
