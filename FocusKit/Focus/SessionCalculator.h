#pragma once

#include "FocusKit/Focus/DriftBucket.h"
#include "FocusKit/Focus/Segment.h"
#include "FocusKit/Focus/SessionOutcome.h"
#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Records/RunKind.h"
#include "FocusKit/Records/Session.h"
#include "FocusKit/Records/TargetRule.h"

#include <span>
#include <vector>

namespace focuskit {

/** Turns a session's activity intervals into its outcome. Pure: reads no database and keeps
    nothing between calls; the caller fetches the intervals that overlap the session and the rules
    that count as work for it. Every step is one pass over its input. */
namespace SessionCalculator {

/** The whole calculation over the window from the session's start to its end, or to `now` while
    it runs: clip, label against `rules`, fold with the grace, set the end reasons, then the totals.
    `intervals` may come in any order. `graceSeconds` goes through FocusGrace::sanitized, so a
    negative, infinite or NaN grace counts as 0 and one above 300 s as 300 s. A window that does
    not end after it starts gives the empty outcome. */
SessionOutcome outcome(const Session &session, std::span<const ActivityInterval> intervals,
                       std::span<const TargetRule> rules, double now, double graceSeconds);

/** `endedBy` of each segment: `sessionEnd` for the last, `idle` when idle follows, else `drift`. */
std::vector<Segment> markEndReasons(std::vector<Segment> segments);

/** Summed duration of the segments of `kind`; 0 when there are none. */
double seconds(std::span<const Segment> segments, RunKind kind);

/** Maximal runs of neighbouring segments of `kind`, in order. The chunks view `segments`, which
    must outlive them. */
std::vector<std::span<const Segment>> chunks(std::span<const Segment> segments, RunKind kind);

/** Drift chunks whose summed duration is at least the grace (every chunk with a grace of 0). */
qint64 interruptions(std::span<const Segment> segments, double graceSeconds);

/** The largest summed duration of a focused chunk (focus on different apps in a row is one
    chunk); 0 without focus. */
double longestFocus(std::span<const Segment> segments);

/** The drift segments grouped by identity (segments without one form one group), largest first;
    equal seconds put the label that sorts later in ordinary text order first. */
std::vector<DriftBucket> driftByTarget(std::span<const Segment> segments);

} // namespace SessionCalculator
} // namespace focuskit
