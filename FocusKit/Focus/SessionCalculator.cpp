#include "FocusKit/Focus/SessionCalculator.h"

#include "FocusKit/Focus/FocusGrace.h"
#include "FocusKit/Focus/GraceFold.h"
#include "FocusKit/Focus/IntervalClipper.h"
#include "FocusKit/Focus/SegmentLabeller.h"
#include "FocusKit/Focus/TextOrder.h"
#include "FocusKit/Focus/Visit.h"

#include <QHash>

#include <algorithm>

namespace focuskit::SessionCalculator {

namespace {
double summedDuration(std::span<const Segment> segments)
{
    double total = 0;
    for (const Segment &segment : segments)
        total += segment.duration();
    return total;
}

QString bucketLabel(const Segment &segment)
{
    return segment.displayLabel().value_or(QStringLiteral("Unknown"));
}
} // namespace

SessionOutcome outcome(const Session &session, std::span<const ActivityInterval> intervals,
                       std::span<const TargetRule> rules, double now, double graceSeconds)
{
    const double windowStart = session.startedAt;
    const double windowEnd = session.endedAt.value_or(now);
    if (!(windowEnd > windowStart))
        return {};
    const double grace = FocusGrace::sanitized(graceSeconds);

    const std::vector<ClippedInterval> clipped = IntervalClipper::clipBounds(intervals, windowStart, windowEnd, now);
    std::vector<Segment> labelled = SegmentLabeller::label(clipped, rules, windowStart, windowEnd);

    SessionOutcome result;
    result.timeline = markEndReasons(GraceFold::fold(std::move(labelled), grace));
    result.focused = seconds(result.timeline, RunKind::focused);
    result.drift = seconds(result.timeline, RunKind::drift);
    result.idle = seconds(result.timeline, RunKind::idle);
    result.interruptions = interruptions(result.timeline, grace);
    result.longestFocus = longestFocus(result.timeline);
    result.driftByTarget = driftByTarget(result.timeline);
    return result;
}

std::vector<Segment> markEndReasons(std::vector<Segment> segments)
{
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i + 1 == segments.size())
            segments[i].endedBy = RunEndReason::sessionEnd;
        else
            segments[i].endedBy = segments[i + 1].kind == RunKind::idle ? RunEndReason::idle : RunEndReason::drift;
    }
    return segments;
}

double seconds(std::span<const Segment> segments, RunKind kind)
{
    double total = 0;
    for (const Segment &segment : segments)
        if (segment.kind == kind)
            total += segment.duration();
    return total;
}

std::vector<std::span<const Segment>> chunks(std::span<const Segment> segments, RunKind kind)
{
    std::vector<std::span<const Segment>> result;
    size_t i = 0;
    while (i < segments.size()) {
        if (segments[i].kind != kind) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < segments.size() && segments[end].kind == kind)
            ++end;
        result.push_back(segments.subspan(i, end - i));
        i = end;
    }
    return result;
}

qint64 interruptions(std::span<const Segment> segments, double graceSeconds)
{
    qint64 count = 0;
    for (std::span<const Segment> chunk : chunks(segments, RunKind::drift))
        if (summedDuration(chunk) >= graceSeconds)
            ++count;
    return count;
}

double longestFocus(std::span<const Segment> segments)
{
    double longest = 0;
    for (std::span<const Segment> chunk : chunks(segments, RunKind::focused))
        longest = std::max(longest, summedDuration(chunk));
    return longest;
}

std::vector<DriftBucket> driftByTarget(std::span<const Segment> segments)
{
    std::vector<DriftBucket> buckets;
    QHash<QString, size_t> bucketOfIdentity; // keyed by the composed identity
    std::optional<size_t> bucketWithoutIdentity;
    for (const Segment &segment : segments) {
        if (segment.kind != RunKind::drift)
            continue;
        const std::optional<QString> identity = segment.identity();
        size_t index = buckets.size();
        if (identity) {
            index = bucketOfIdentity.value(TextOrder::composed(*identity), buckets.size());
            if (index == buckets.size())
                bucketOfIdentity.insert(TextOrder::composed(*identity), index);
        } else if (bucketWithoutIdentity) {
            index = *bucketWithoutIdentity;
        } else {
            bucketWithoutIdentity = index;
        }
        if (index == buckets.size())
            buckets.push_back(DriftBucket{identity, bucketLabel(segment), 0, 0});
        buckets[index].seconds += segment.duration();
        if (Visit::counts(segment.duration()))
            ++buckets[index].visits;
    }

    // Compose each label once, not once per comparison; sort positions rather than buckets.
    std::vector<QString> labels;
    std::vector<size_t> order;
    labels.reserve(buckets.size());
    order.reserve(buckets.size());
    for (const DriftBucket &bucket : buckets) {
        order.push_back(labels.size());
        labels.push_back(TextOrder::composed(bucket.label));
    }
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (buckets[a].seconds != buckets[b].seconds)
            return buckets[a].seconds > buckets[b].seconds;
        return TextOrder::compareComposed(labels[a], labels[b]) > 0;
    });
    std::vector<DriftBucket> sorted;
    sorted.reserve(buckets.size());
    for (size_t index : order)
        sorted.push_back(std::move(buckets[index]));
    return sorted;
}

} // namespace focuskit::SessionCalculator
