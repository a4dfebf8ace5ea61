#include "FocusKit/Focus/SessionOutcome.h"

#include "FocusKit/Focus/SessionCalculator.h"

#include <cmath>

namespace focuskit {

double SessionOutcome::focusQuality() const
{
    const double active = activeSeconds();
    return active > 0 ? focused / active : 0;
}

SessionOutcome SessionOutcome::fromStored(const Session &session, std::span<const FocusRun> runs)
{
    SessionOutcome result;
    result.timeline.reserve(runs.size());
    for (const FocusRun &run : inOrdinalOrder({runs.begin(), runs.end()}))
        result.timeline.push_back(
            Segment{run.kind, run.startedAt, run.endedAt, run.bundleId, run.appName, run.host, run.endedBy});
    result.focused = double(session.focusedSeconds.value_or(0));
    result.drift = double(session.driftSeconds.value_or(0));
    result.idle = double(session.idleSeconds.value_or(0));
    result.interruptions = session.interruptions.value_or(0);
    result.longestFocus = double(session.longestFocusSeconds.value_or(0));
    result.driftByTarget = SessionCalculator::driftByTarget(result.timeline);
    return result;
}

Session SessionOutcome::summarised(Session session) const
{
    session.focusedSeconds = std::llround(focused);
    session.driftSeconds = std::llround(drift);
    session.idleSeconds = std::llround(idle);
    session.interruptions = interruptions;
    session.longestFocusSeconds = std::llround(longestFocus);
    return session;
}

std::vector<FocusRun> SessionOutcome::storedRuns(const Session &session) const
{
    std::vector<FocusRun> runs;
    runs.reserve(timeline.size());
    qint64 ordinal = 0;
    for (const Segment &segment : timeline) {
        // Each run is rounded on its own, so the seconds of consecutive runs need not add up to the
        // difference of their offsets.
        runs.push_back(FocusRun{std::nullopt,
                                session.id,
                                session.goalId,
                                segment.kind,
                                segment.startedAt,
                                segment.endedAt,
                                std::llround(segment.endedAt - segment.startedAt),
                                ordinal++,
                                std::llround(segment.startedAt - session.startedAt),
                                segment.bundleId,
                                segment.appName,
                                segment.host,
                                segment.endedBy});
    }
    return runs;
}

} // namespace focuskit
