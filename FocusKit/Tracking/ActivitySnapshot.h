#pragma once

#include "FocusKit/Records/ActivityState.h"
#include "FocusKit/Tracking/Site.h"

#include <QString>

#include <optional>

namespace focuskit {

/** What was in front of the user at one instant. Whenever a site is present, `isBrowser` is true. */
class ActivitySnapshot
{
public:
    /** An active snapshot; `isBrowser` becomes true when the flag is set or a site is given. */
    ActivitySnapshot(double at, ActivityState state, std::optional<QString> bundleID,
                     std::optional<QString> appName, std::optional<Site> site, bool isBrowser);
    /** A snapshot without an application (idle, locked, asleep): no app, no site, not a browser. */
    ActivitySnapshot(ActivityState state, double at);

    /** When the observed state began, in seconds since 1970. */
    [[nodiscard]] double at() const { return m_at; }
    [[nodiscard]] ActivityState state() const { return m_state; }
    /** The frontmost app's desktop-file ID; absent for idle, locked and asleep. */
    [[nodiscard]] const std::optional<QString> &bundleID() const { return m_bundleID; }
    [[nodiscard]] const std::optional<QString> &appName() const { return m_appName; }
    [[nodiscard]] const std::optional<Site> &site() const { return m_site; }
    [[nodiscard]] bool isBrowser() const { return m_isBrowser; }

    /** Equal in every field, the instant included. */
    friend bool operator==(const ActivitySnapshot &, const ActivitySnapshot &) = default;

private:
    double m_at;
    ActivityState m_state;
    std::optional<QString> m_bundleID;
    std::optional<QString> m_appName;
    std::optional<Site> m_site;
    bool m_isBrowser;
};

} // namespace focuskit
