#include "FocusKit/Focus/SegmentMerger.h"

#include "FocusKit/Focus/TextOrder.h"

namespace focuskit::SegmentMerger {

namespace {
bool haveSameIdentity(const Segment &a, const Segment &b)
{
    const std::optional<QString> left = a.identity();
    const std::optional<QString> right = b.identity();
    if (!left || !right)
        return !left && !right;
    return TextOrder::isEqual(*left, *right);
}
} // namespace

bool extend(Segment &last, const Segment &next)
{
    if (last.kind != next.kind || last.endedAt != next.startedAt || !haveSameIdentity(last, next))
        return false;
    last.endedAt = next.endedAt;
    return true;
}

void append(const Segment &segment, std::vector<Segment> &segments)
{
    if (segments.empty() || !extend(segments.back(), segment))
        segments.push_back(segment);
}

std::vector<Segment> merge(std::span<const Segment> segments)
{
    std::vector<Segment> merged;
    merged.reserve(segments.size());
    for (const Segment &segment : segments)
        append(segment, merged);
    return merged;
}

} // namespace focuskit::SegmentMerger
