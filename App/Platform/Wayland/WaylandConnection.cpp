#include "App/Platform/Wayland/WaylandConnection.h"

#include "App/Platform/Wayland/WaylandLog.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <wayland-client.h>

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quillmark {

namespace {

void onSyncDone(void *data, wl_callback *callback, uint32_t)
{
    // No flag once the wait for it has given up.
    if (data)
        *static_cast<bool *>(data) = true;
    wl_callback_destroy(callback);
}

const wl_callback_listener syncListener = {onSyncDone};

} // namespace

WaylandConnection::WaylandConnection(const QByteArray &displayName, QObject *parent)
    : QObject(parent)
{
    const QByteArray name = displayName.isEmpty() ? qgetenv("WAYLAND_DISPLAY") : displayName;
    if (name.isEmpty()) {
        qCInfo(lcWayland) << "no Wayland display (WAYLAND_DISPLAY is not set)";
        return;
    }
    m_display = wl_display_connect(name.constData());
    if (!m_display) {
        qCWarning(lcWayland) << "cannot connect to the Wayland display" << name << ":" << std::strerror(errno);
        return;
    }
    static const wl_registry_listener registryListener = {onGlobal, onGlobalRemove};
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &registryListener, this);

    m_notifier = new QSocketNotifier(wl_display_get_fd(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &WaylandConnection::readEvents);
    if (!roundtrip())
        qCWarning(lcWayland) << "the compositor did not list its globals in time";
}

WaylandConnection::~WaylandConnection()
{
    if (!m_display)
        return;
    if (m_seat)
        wl_seat_destroy(m_seat);
    wl_registry_destroy(m_registry);
    wl_display_disconnect(m_display);
}

bool WaylandConnection::isOpen() const
{
    return m_display && !m_lost;
}

void *WaylandConnection::bind(const wl_interface *interface, quint32 maxVersion, quint32 *boundVersion)
{
    if (!isOpen())
        return nullptr;
    const auto global = std::find_if(m_globals.cbegin(), m_globals.cend(),
                                     [interface](const Global &g) { return g.interface == interface->name; });
    if (global == m_globals.cend())
        return nullptr;
    const quint32 version = std::min(global->version, maxVersion);
    if (boundVersion)
        *boundVersion = version;
    return wl_registry_bind(m_registry, global->name, interface, version);
}

wl_seat *WaylandConnection::seat()
{
    if (!m_seat)
        m_seat = static_cast<wl_seat *>(bind(&wl_seat_interface, 1));
    return m_seat;
}

bool WaylandConnection::roundtrip(int timeoutMs)
{
    if (!isOpen())
        return false;
    bool done = false;
    wl_callback *callback = wl_display_sync(m_display);
    wl_callback_add_listener(callback, &syncListener, &done);
    const QDeadlineTimer deadline(timeoutMs);
    while (!done && isOpen() && !deadline.hasExpired())
        readAndDispatch(int(deadline.remainingTime()));
    if (!done && isOpen())
        wl_proxy_set_user_data(reinterpret_cast<wl_proxy *>(callback), nullptr);
    return done;
}

void WaylandConnection::flush()
{
    if (!isOpen())
        return;
    // A full socket (EAGAIN) keeps the rest queued; the next read sends it.
    if (wl_display_flush(m_display) < 0 && errno != EAGAIN)
        checkError();
}

void WaylandConnection::readEvents()
{
    readAndDispatch(0);
}

bool WaylandConnection::readAndDispatch(int timeoutMs)
{
    int handled = 0;
    while (wl_display_prepare_read(m_display) != 0) {
        const int count = wl_display_dispatch_pending(m_display);
        if (count < 0) {
            checkError();
            return false;
        }
        handled += count;
    }
    wl_display_flush(m_display);
    pollfd socket{wl_display_get_fd(m_display), POLLIN, 0};
    if (poll(&socket, 1, timeoutMs) <= 0) {
        wl_display_cancel_read(m_display);
    } else if (wl_display_read_events(m_display) < 0) {
        checkError();
        return false;
    } else {
        const int count = wl_display_dispatch_pending(m_display);
        if (count < 0) {
            checkError();
            return false;
        }
        handled += count;
    }
    // A hung-up socket reads as nothing; the error tells.
    checkError();
    if (handled > 0 && isOpen())
        Q_EMIT dispatched();
    return handled > 0;
}

void WaylandConnection::checkError()
{
    if (m_lost || wl_display_get_error(m_display) == 0)
        return;
    m_lost = true;
    m_notifier->setEnabled(false);
    qCWarning(lcWayland) << "lost the Wayland connection:" << std::strerror(wl_display_get_error(m_display));
    Q_EMIT lost();
}

void WaylandConnection::onGlobal(void *data, wl_registry *, quint32 name, const char *interface, quint32 version)
{
    static_cast<WaylandConnection *>(data)->m_globals.append({name, QByteArray(interface), version});
}

void WaylandConnection::onGlobalRemove(void *data, wl_registry *, quint32 name)
{
    auto *connection = static_cast<WaylandConnection *>(data);
    connection->m_globals.removeIf([name](const Global &g) { return g.name == name; });
}

} // namespace quillmark
