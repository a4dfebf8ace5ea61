#include "App/Platform/X11/XScreenSaverInputIdleSource.h"

#include "App/Platform/X11/X11Log.h"

#include <QLoggingCategory>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace quillmark {

XScreenSaverInputIdleSource::XScreenSaverInputIdleSource(const QByteArray &displayName, XWaylandCheck check)
    : m_connection(displayName)
{
    if (check == XWaylandCheck::ask && m_connection.isXWayland()) {
        qCInfo(lcX11) << "XWayland: X cannot see all input, so idle time is not read";
        return;
    }
    if (!m_connection.isOpen()) {
        qCWarning(lcX11) << "no X display; idle time is not available";
        return;
    }
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(m_connection.get(), &xcb_screensaver_id);
    m_hasExtension = extension && extension->present;
    if (!m_hasExtension)
        qCWarning(lcX11) << "the X server has no MIT-SCREEN-SAVER extension; idle time is not available";
}

bool XScreenSaverInputIdleSource::isAvailable() const
{
    return m_hasExtension && m_connection.isOpen();
}

double XScreenSaverInputIdleSource::idleSeconds()
{
    if (!isAvailable())
        return 0.0;
    xcb_connection_t *c = m_connection.get();
    xcb_screensaver_query_info_reply_t *reply =
        xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, m_connection.rootWindow()), nullptr);
    if (!reply)
        return 0.0;
    const double seconds = reply->ms_since_user_input / 1000.0;
    std::free(reply);
    return seconds;
}

} // namespace quillmark
