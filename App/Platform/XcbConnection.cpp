#include "App/Platform/XcbConnection.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace quillmark {

XcbConnection::XcbConnection(const QByteArray &displayName)
{
    m_connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &m_screenNumber);
    // xcb_connect never returns null: a failed connection is an object in an error state.
    if (xcb_connection_has_error(m_connection))
        return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; it.rem && i < m_screenNumber; ++i)
        xcb_screen_next(&it);
    if (it.rem)
        m_root = it.data->root;
}

XcbConnection::~XcbConnection()
{
    xcb_disconnect(m_connection);
}

bool XcbConnection::isOpen() const
{
    return m_root != 0 && !xcb_connection_has_error(m_connection);
}

quint32 XcbConnection::atom(const char *name) const
{
    if (!isOpen())
        return 0;
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const quint32 atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

bool XcbConnection::isWaylandSession()
{
    return qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland"
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace quillmark
