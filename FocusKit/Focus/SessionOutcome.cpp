#include "FocusKit/Focus/SessionOutcome.h"

#include "FocusKit/Focus/SessionCalculator.h"

#include <algorithm>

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

} // namespace focuskit
