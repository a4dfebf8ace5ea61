#include "FocusKit/Focus/IntervalClipper.h"

#include <algorithm>

namespace focuskit::IntervalClipper {

std::vector<ActivityInterval> clip(std::span<const ActivityInterval> intervals, double windowStart, double windowEnd,
                                   double now)
{
    const std::vector<ClippedInterval> bounds = clipBounds(intervals, windowStart, windowEnd, now);
    std::vector<ActivityInterval> clipped;
    clipped.reserve(bounds.size());
    for (const ClippedInterval &bound : bounds) {
        ActivityInterval copy = *bound.interval;
        copy.startedAt = bound.startedAt;
        copy.endedAt = bound.endedAt;
        clipped.push_back(std::move(copy));
    }
    return clipped;
}

std::vector<ClippedInterval> clipBounds(std::span<const ActivityInterval> intervals, double windowStart,
                                        double windowEnd, double now)
{
    std::vector<ClippedInterval> kept;
    kept.reserve(intervals.size());
    for (const ActivityInterval &interval : intervals) {
        const double start = std::max(interval.startedAt, windowStart);
        const double end = std::min(windowEnd, interval.endedAt.value_or(now));
        // Written as a positive test so that NaN bounds fail it too.
        if (end > start)
            kept.push_back(ClippedInterval{&interval, start, end});
    }
    const auto byStart = [](const ClippedInterval &a, const ClippedInterval &b) { return a.startedAt < b.startedAt; };
    // Recorded intervals arrive in order; checking first keeps the common case linear.
    if (!std::is_sorted(kept.begin(), kept.end(), byStart))
        std::stable_sort(kept.begin(), kept.end(), byStart);
    return kept;
}

} // namespace focuskit::IntervalClipper
