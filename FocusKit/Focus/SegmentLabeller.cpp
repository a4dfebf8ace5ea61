#include "FocusKit/Focus/SegmentLabeller.h"

#include "FocusKit/Focus/SegmentMerger.h"
#include "FocusKit/Focus/TargetMatcher.h"

#include <algorithm>

namespace focuskit::SegmentLabeller {

namespace {
Segment idleSegment(double startedAt, double endedAt)
{
    return Segment{RunKind::idle, startedAt, endedAt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
}
} // namespace

std::vector<Segment> label(std::span<const ActivityInterval> clipped, std::span<const TargetRule> rules,
                           double windowStart, double windowEnd)
{
    std::vector<ClippedInterval> bounds;
    bounds.reserve(clipped.size());
    // An interval without an end gets no length: it still closes the gap before it, nothing more.
    for (const ActivityInterval &interval : clipped)
        bounds.push_back(ClippedInterval{&interval, interval.startedAt, interval.endedAt.value_or(interval.startedAt)});
    return label(bounds, rules, windowStart, windowEnd);
}

std::vector<Segment> label(std::span<const ClippedInterval> clipped, std::span<const TargetRule> rules,
                           double windowStart, double windowEnd)
{
    std::vector<Segment> segments;
    segments.reserve(clipped.size() + 1);
    double cursor = windowStart;
    for (const ClippedInterval &bound : clipped) {
        if (bound.startedAt > cursor)
            SegmentMerger::append(idleSegment(cursor, bound.startedAt), segments);
        if (!(bound.endedAt > bound.startedAt))
            continue;
        const ActivityInterval &interval = *bound.interval;
        if (interval.state == ActivityState::active) {
            const RunKind kind = TargetMatcher::matches(interval, rules) ? RunKind::focused : RunKind::drift;
            SegmentMerger::append(Segment{kind, bound.startedAt, bound.endedAt, interval.bundleId, interval.appName,
                                          interval.host, std::nullopt},
                                  segments);
        } else {
            SegmentMerger::append(idleSegment(bound.startedAt, bound.endedAt), segments);
        }
        cursor = std::max(cursor, bound.endedAt);
    }
    if (cursor < windowEnd)
        SegmentMerger::append(idleSegment(cursor, windowEnd), segments);
    return segments;
}

} // namespace focuskit::SegmentLabeller
