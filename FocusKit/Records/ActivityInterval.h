#pragma once

#include "FocusKit/Records/ActivityState.h"

#include <QString>

#include <optional>

namespace focuskit {

/** One uninterrupted stretch of what was in front of the user; one row of "activity_interval".
    `endedAt` is none while the interval is open. `id` is none until inserted; insert writes the
    row id back, so the writer can later close the open interval by id. */
struct ActivityInterval
{
    std::optional<qint64> id;
    double startedAt = 0;
    std::optional<double> endedAt;
    ActivityState state = ActivityState::active;
    std::optional<QString> bundleId; // desktop-file ID of the front app
    std::optional<QString> appName;
    std::optional<QString> host; // lower case, without "www."
    std::optional<QString> path; // no query, fragment or trailing "/"
    bool isBrowser = false;

    /** Seconds from start to end, or to `now` while open; not clamped. */
    [[nodiscard]] double duration(double now) const { return endedAt.value_or(now) - startedAt; }

    bool operator==(const ActivityInterval &) const = default;
};

} // namespace focuskit
