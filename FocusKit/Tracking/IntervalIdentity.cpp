#include "FocusKit/Tracking/IntervalIdentity.h"

namespace focuskit {

IntervalIdentity IntervalIdentity::of(const ActivityInterval &interval)
{
    return {interval.state, interval.bundleId, interval.host, interval.path};
}

IntervalIdentity IntervalIdentity::of(const ActivitySnapshot &snapshot)
{
    const std::optional<Site> &site = snapshot.site();
    return {snapshot.state(), snapshot.bundleID(), site ? std::optional(site->host) : std::nullopt,
            site ? site->path : std::nullopt};
}

} // namespace focuskit
