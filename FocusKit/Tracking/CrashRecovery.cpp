#include "FocusKit/Tracking/CrashRecovery.h"

#include "FocusKit/Storage/Stores/HeartbeatStore.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"

#include <algorithm>

namespace focuskit::CrashRecovery {

Outcome recover(double now, Connection &db)
{
    const std::vector<ActivityInterval> open = IntervalStore::openIntervals(db);
    if (open.empty())
        return Outcome::none();

    const std::optional<double> heartbeat = HeartbeatStore::lastBeat(db);
    // A heartbeat after now (the clock was set back) must not stretch an interval into the future.
    const double cutOff = std::min(heartbeat.value_or(distantPast), now);
    for (const ActivityInterval &interval : open)
        IntervalStore::close(interval, cutOff, db);
    return Outcome{int(open.size()), cutOff, !heartbeat.has_value()};
}

} // namespace focuskit::CrashRecovery
