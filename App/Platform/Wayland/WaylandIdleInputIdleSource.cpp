#include "App/Platform/Wayland/WaylandIdleInputIdleSource.h"

#include "App/Platform/Wayland/WaylandConnection.h"
#include "App/Platform/Wayland/WaylandLog.h"

#include <QLoggingCategory>

#include "ext-idle-notify-v1-client-protocol.h"
#include "kde-idle-client-protocol.h"

#include <cmath>

namespace quillmark {

namespace {

using Source = WaylandIdleInputIdleSource;

} // namespace

WaylandIdleInputIdleSource::WaylandIdleInputIdleSource(WaylandConnection &connection, double timeoutSeconds,
                                                       QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_notices(timeoutSeconds)
{
    if (!connection.isOpen())
        return;
    wl_seat *seat = connection.seat();
    if (!seat) {
        qCInfo(lcWayland) << "the compositor has no seat; idle time is not available";
        return;
    }
    const auto timeoutMs = quint32(std::lround(timeoutSeconds * 1000));
    if (auto *notifier = static_cast<ext_idle_notifier_v1 *>(connection.bind(&ext_idle_notifier_v1_interface, 1))) {
        static const ext_idle_notification_v1_listener listener = {
            [](void *data, ext_idle_notification_v1 *) { static_cast<Source *>(data)->take(true); },
            [](void *data, ext_idle_notification_v1 *) { static_cast<Source *>(data)->take(false); },
        };
        m_notification = ext_idle_notifier_v1_get_idle_notification(notifier, timeoutMs, seat);
        ext_idle_notification_v1_add_listener(m_notification, &listener, this);
        // The notification lives on without its factory.
        ext_idle_notifier_v1_destroy(notifier);
    } else if (auto *idle = static_cast<org_kde_kwin_idle *>(connection.bind(&org_kde_kwin_idle_interface, 1))) {
        static const org_kde_kwin_idle_timeout_listener listener = {
            [](void *data, org_kde_kwin_idle_timeout *) { static_cast<Source *>(data)->take(true); },
            [](void *data, org_kde_kwin_idle_timeout *) { static_cast<Source *>(data)->take(false); },
        };
        m_kdeTimeout = org_kde_kwin_idle_get_idle_timeout(idle, seat, timeoutMs);
        org_kde_kwin_idle_timeout_add_listener(m_kdeTimeout, &listener, this);
        // org_kde_kwin_idle has no destructor request: this frees only our side.
        org_kde_kwin_idle_destroy(idle);
    } else {
        qCInfo(lcWayland) << "the compositor offers no idle protocol (ext-idle-notify-v1, org_kde_kwin_idle)";
        return;
    }
    // The compositor counts the timeout from the request on.
    m_notices = IdleNotices(timeoutSeconds);
    connection.flush();
}

WaylandIdleInputIdleSource::~WaylandIdleInputIdleSource()
{
    if (m_notification)
        ext_idle_notification_v1_destroy(m_notification);
    if (m_kdeTimeout)
        org_kde_kwin_idle_timeout_release(m_kdeTimeout);
    m_connection.flush();
}

bool WaylandIdleInputIdleSource::isAvailable() const
{
    return (m_notification || m_kdeTimeout) && m_connection.isOpen();
}

double WaylandIdleInputIdleSource::idleSeconds()
{
    return isAvailable() ? m_notices.idleSeconds() : 0.0;
}

void WaylandIdleInputIdleSource::take(bool idle)
{
    m_notices.take(idle);
    if (onChange)
        onChange();
}

} // namespace quillmark
