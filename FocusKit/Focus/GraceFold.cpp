#include "FocusKit/Focus/GraceFold.h"

#include "FocusKit/Focus/SegmentMerger.h"

namespace focuskit::GraceFold {

std::vector<Segment> fold(std::vector<Segment> segments, double graceSeconds)
{
    if (!(graceSeconds > 0) || segments.size() < 2)
        return segments;

    // The output is built in place: it never holds more segments than have been read, so
    // segments[0, kept) is the output and segments[i, count) the input still to read. Each kept
    // segment merges with the one before it as it is added, which gives the same list as merging
    // afterwards: extending the last segment's end never changes whether it merged.
    const size_t count = segments.size();
    size_t kept = 0;
    auto keep = [&](size_t from) {
        if (kept > 0 && SegmentMerger::extend(segments[kept - 1], segments[from]))
            return;
        if (kept != from)
            segments[kept] = std::move(segments[from]);
        ++kept;
    };

    // Where the next focus starts when a short run before it was dropped (no std::optional here:
    // g++ 12 warns about it falsely).
    bool hasPendingStart = false;
    double pendingStart = 0;
    size_t i = 0;
    while (i < count) {
        const RunKind kind = segments[i].kind;
        if (kind != RunKind::drift) {
            if (kind == RunKind::focused && hasPendingStart) {
                segments[i].startedAt = pendingStart;
                hasPendingStart = false;
            }
            keep(i);
            ++i;
            continue;
        }

        size_t runEnd = i; // one past the run's last segment
        double runSeconds = 0;
        while (runEnd < count && segments[runEnd].kind == RunKind::drift) {
            runSeconds += segments[runEnd].duration();
            ++runEnd;
        }
        const bool focusFollows = runEnd < count && segments[runEnd].kind == RunKind::focused;
        if (runSeconds >= graceSeconds) {
            for (size_t k = i; k < runEnd; ++k)
                keep(k);
        } else if (kept > 0 && segments[kept - 1].kind == RunKind::focused) {
            // Whatever follows (nothing, idle or more focus), the focus before absorbs the run.
            segments[kept - 1].endedAt = segments[runEnd - 1].endedAt;
        } else if (!focusFollows) {
            for (size_t k = i; k < runEnd; ++k)
                keep(k);
        } else {
            hasPendingStart = true;
            pendingStart = segments[i].startedAt;
        }
        i = runEnd;
    }
    segments.resize(kept);
    return segments;
}

} // namespace focuskit::GraceFold
