#pragma once

#include <QString>

#include <optional>

namespace focuskit {

/** Focused and drift time of one app or website over the finished sessions of a range. */
struct ActivityTotal
{
    /** "site:" + host, or "app:" + the bundle identifier, else the app name, else "unknown". */
    QString id;
    std::optional<QString> bundleId;
    /** Present exactly for websites. */
    std::optional<QString> host;
    QString label;
    qint64 focusedSeconds = 0;
    qint64 driftSeconds = 0;
    /** Distinct sessions it occurred in. */
    qint64 sessions = 0;

    [[nodiscard]] qint64 totalSeconds() const { return focusedSeconds + driftSeconds; }

    friend bool operator==(const ActivityTotal &, const ActivityTotal &) = default;
};

} // namespace focuskit
