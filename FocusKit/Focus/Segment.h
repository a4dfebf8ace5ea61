#pragma once

#include "FocusKit/Records/RunEndReason.h"
#include "FocusKit/Records/RunKind.h"

#include <QString>

#include <optional>

namespace focuskit {

/** One stretch of a session timeline. Instants are seconds since 1970; idle segments carry no
    app or host, and `endedBy` stays absent until the calculator sets the end reasons. */
struct Segment
{
    RunKind kind = RunKind::idle;
    double startedAt = 0;
    double endedAt = 0;
    std::optional<QString> bundleId;
    std::optional<QString> appName;
    std::optional<QString> host;
    std::optional<RunEndReason> endedBy;

    /** `endedAt` minus `startedAt`, in seconds. */
    double duration() const { return endedAt - startedAt; }

    /** The host when present, else the bundle identifier (may be absent). Merging and drift
        grouping use it; the app name never takes part. */
    std::optional<QString> identity() const { return host ? host : bundleId; }

    /** The host, else the app name, else the bundle identifier (may be absent). */
    std::optional<QString> displayLabel() const
    {
        if (host)
            return host;
        return appName ? appName : bundleId;
    }

    friend bool operator==(const Segment &, const Segment &) = default;
};

} // namespace focuskit
