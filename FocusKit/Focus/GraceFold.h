#pragma once

#include "FocusKit/Focus/Segment.h"

#include <vector>

namespace focuskit {

namespace GraceFold {

/** Folds drift shorter than `graceSeconds` into the neighbouring focus, then merges neighbours
    again. A drift run (consecutive drift segments) is judged by its summed length: one of at
    least the grace stays; a shorter one after focus extends that focus; a shorter one at the
    start or after idle, with focus right after it, moves that focus's start back; any other
    short run stays. A grace that is not positive, or fewer than two segments, changes nothing. */
std::vector<Segment> fold(std::vector<Segment> segments, double graceSeconds);

} // namespace GraceFold
} // namespace focuskit
