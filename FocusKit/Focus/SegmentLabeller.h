#pragma once

#include "FocusKit/Focus/IntervalClipper.h"
#include "FocusKit/Focus/Segment.h"
#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Records/TargetRule.h"

#include <span>
#include <vector>

namespace focuskit {

namespace SegmentLabeller {

/** Segments over the window [windowStart, windowEnd) from clipped intervals (as IntervalClipper
    gives them: inside the window, sorted by start). Gaps, including before the first and after the
    last interval, become idle; idle, locked and asleep intervals become idle without app or host;
    an active interval is focused when it matches `rules`, else drift, with its app and host as
    recorded. Neighbours merge as they are appended, so a window without intervals is one idle
    segment. Overlapping intervals each keep their own span; an interval without an end only
    closes the gap before it. */
std::vector<Segment> label(std::span<const ActivityInterval> clipped, std::span<const TargetRule> rules,
                           double windowStart, double windowEnd);

/** The same over the bounds that IntervalClipper::clipBounds gives. */
std::vector<Segment> label(std::span<const ClippedInterval> clipped, std::span<const TargetRule> rules,
                           double windowStart, double windowEnd);

} // namespace SegmentLabeller
} // namespace focuskit
