#include "FocusKit/Tracking/ActivitySnapshot.h"

namespace focuskit {

ActivitySnapshot::ActivitySnapshot(double at, ActivityState state, std::optional<QString> bundleID,
                                   std::optional<QString> appName, std::optional<Site> site, bool isBrowser)
    : m_at(at)
    , m_state(state)
    , m_bundleID(std::move(bundleID))
    , m_appName(std::move(appName))
    , m_site(std::move(site))
    , m_isBrowser(isBrowser || m_site.has_value())
{
}

ActivitySnapshot::ActivitySnapshot(ActivityState state, double at)
    : m_at(at)
    , m_state(state)
    , m_isBrowser(false)
{
}

} // namespace focuskit
