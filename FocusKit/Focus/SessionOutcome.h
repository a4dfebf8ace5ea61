#pragma once

#include "FocusKit/Focus/DriftBucket.h"
#include "FocusKit/Focus/Segment.h"
#include "FocusKit/Records/FocusRun.h"
#include "FocusKit/Records/Session.h"

#include <span>
#include <vector>

namespace focuskit {

/** What a session came to. Seconds are not rounded; equality compares the numbers exactly and the
    lists element by element, so a live view can skip a refresh when nothing changed. */
struct SessionOutcome
{
    double focused = 0;
    double drift = 0;
    double idle = 0;
    /** Drift chunks that reached the grace period. */
    qint64 interruptions = 0;
    /** The longest chunk of consecutive focused segments, whatever their apps or sites. */
    double longestFocus = 0;
    /** Drift grouped by identity, largest first. */
    std::vector<DriftBucket> driftByTarget;
    /** The session timeline in time order. */
    std::vector<Segment> timeline;

    /** `focused` plus `drift` (idle time is not active). */
    double activeSeconds() const { return focused + drift; }
    /** `focused` over the active seconds, or 0 without active time. */
    double focusQuality() const;

    /** The outcome of a finished session as stored: its summary columns (0 when absent) and its
        runs in `ordinal` order as the timeline, without recalculating anything. */
    static SessionOutcome fromStored(const Session &session, std::span<const FocusRun> runs);
    /** The timeline as the finished session's runs to store, one per segment: ordinal from 0, the
        session's id and goal id, seconds and offset from the session's start rounded half away from
        zero, no row id yet. */
    [[nodiscard]] std::vector<FocusRun> storedRuns(const Session &session) const;
    /** `session` with its summary columns filled from this outcome, rounded half away from zero as
        they are stored. */
    [[nodiscard]] Session summarised(Session session) const;

    friend bool operator==(const SessionOutcome &, const SessionOutcome &) = default;
};

} // namespace focuskit
