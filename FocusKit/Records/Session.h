#pragma once

#include "FocusKit/Records/SessionEndReason.h"
#include "FocusKit/Records/SessionSource.h"

#include <QString>

#include <optional>

namespace focuskit {

/** One focus session; one row of "session". While it runs, `endedAt`, `endReason` and the five
    summary fields are none; ending it sets them all together (summary in whole seconds). */
struct Session
{
    QString id; // upper-case UUID text
    std::optional<QString> goalId; // kept after the goal is deleted
    std::optional<QString> title;
    double startedAt = 0;
    std::optional<double> endedAt;
    qint64 plannedSeconds = 0;
    bool hardStop = true;
    std::optional<SessionEndReason> endReason;
    SessionSource source = SessionSource::manual;
    std::optional<qint64> focusedSeconds;
    std::optional<qint64> driftSeconds;
    std::optional<qint64> idleSeconds;
    std::optional<qint64> interruptions;
    std::optional<qint64> longestFocusSeconds;

    [[nodiscard]] bool isRunning() const { return !endedAt.has_value(); }

    /** focused / (focused + drift); none unless both are present and their sum is positive.
        Idle time does not enter. */
    [[nodiscard]] std::optional<double> focusQuality() const
    {
        if (!focusedSeconds || !driftSeconds || *focusedSeconds + *driftSeconds <= 0)
            return std::nullopt;
        return double(*focusedSeconds) / double(*focusedSeconds + *driftSeconds);
    }

    bool operator==(const Session &) const = default;
};

} // namespace focuskit
