#pragma once

#include "FocusKit/Records/ActivityInterval.h"
#include "FocusKit/Records/ActivityState.h"
#include "FocusKit/Tracking/ActivitySnapshot.h"

#include <QString>

#include <optional>

namespace focuskit {

/** The four values whose change starts a new activity interval. The app's name and the browser
    flag are not part of it: a change of either alone starts nothing. */
struct IntervalIdentity
{
    ActivityState state = ActivityState::active;
    std::optional<QString> bundleId;
    std::optional<QString> host;
    std::optional<QString> path;

    static IntervalIdentity of(const ActivityInterval &interval);
    static IntervalIdentity of(const ActivitySnapshot &snapshot);

    friend bool operator==(const IntervalIdentity &, const IntervalIdentity &) = default;
};

} // namespace focuskit
