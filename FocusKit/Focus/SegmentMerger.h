#pragma once

#include "FocusKit/Focus/Segment.h"

#include <span>
#include <vector>

namespace focuskit {

namespace SegmentMerger {

/** Appends `segment` to `segments`, or extends the last segment to the new one's end when both
    have the same kind and identity (two absent identities count as the same) and the last one
    ends exactly where the new one starts. An extended segment keeps its own app, host and end
    reason. */
void append(const Segment &segment, std::vector<Segment> &segments);

/** Extends `last` to `next`'s end when the two merge (the rule of `append`); returns whether it did. */
bool extend(Segment &last, const Segment &next);

/** `segments` appended one by one to an empty list. */
std::vector<Segment> merge(std::span<const Segment> segments);

} // namespace SegmentMerger
} // namespace focuskit
