#pragma once

#include "FocusKit/Tracking/ActivitySnapshot.h"

#include <QString>

#include <functional>
#include <optional>

namespace focuskit {

/** A producer of activity snapshots, as the tracking engine sees it. */
class ActivitySource
{
public:
    virtual ~ActivitySource() = default;

    /** Receives every snapshot, synchronously, from the handler of the event that caused it. */
    std::function<void(const ActivitySnapshot &)> onChange;
    /** Called when unavailableReason() turned (the desktop started or stopped telling what is in
        front), so that nobody needs to poll it. */
    std::function<void()> onAvailabilityChange;

    /** Begins observing and emits the current state at once; a second start never doubles an observer. */
    virtual void start() = 0;
    /** Stops observing. `onChange` stays as it is. */
    virtual void stop() = 0;

    /** Why the source cannot see what is in front of the user right now, so that what it reported
        would be wrong; none when it can. */
    [[nodiscard]] virtual std::optional<QString> unavailableReason() const { return std::nullopt; }
    /** Which applications the source records without a name, in words for the user; empty when
        it names every one. */
    [[nodiscard]] virtual QString blindSpots() const { return {}; }
    /** An application of the blind spots has been in front since the source started (or the
        source cannot see at all): what would let it see more is worth offering now. */
    [[nodiscard]] virtual bool hasMissedAnApp() const { return false; }
};

} // namespace focuskit
