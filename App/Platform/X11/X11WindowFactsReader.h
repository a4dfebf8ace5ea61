#pragma once

#include "App/Platform/AppResolver.h"

#include <xcb/res.h>
#include <xcb/xcb.h>

#include <QString>

#include <optional>

namespace quillmark {

class XcbConnection;

/**
 * Reads what the X server tells about a window's application, for AppResolver: the owning process
 * from _NET_WM_PID when the window comes from this machine, else from the X-Resource extension;
 * _GTK_APPLICATION_ID; WM_CLASS. The one reader of these properties, so every list of windows
 * names a window as the front-app monitor does.
 *
 * Requests and replies are apart: request every window first, then take each, and a whole list of
 * windows costs one round trip. Every request() must be taken, or its replies stay queued in xcb.
 */
class X11WindowFactsReader
{
public:
    /** The connection must be open and outlive the reader. Looks up the property atoms. */
    explicit X11WindowFactsReader(const XcbConnection &connection);

    /** The requests for one window, sent and not yet answered. */
    struct Pending {
        xcb_get_property_cookie_t pid;
        xcb_get_property_cookie_t clientMachine;
        xcb_get_property_cookie_t gtkApplicationId;
        xcb_get_property_cookie_t wmClass;
        std::optional<xcb_res_query_client_ids_cookie_t> clientIds;
    };

    [[nodiscard]] Pending request(xcb_window_t window) const;
    /** Waits for the replies of pending. A window that vanished meanwhile has empty facts. */
    [[nodiscard]] AppResolver::WindowFacts take(const Pending &pending) const;

private:
    xcb_connection_t *m_connection;
    QString m_hostName;
    bool m_hasXRes = false;
    xcb_atom_t m_pidAtom = XCB_ATOM_NONE;
    xcb_atom_t m_gtkApplicationIdAtom = XCB_ATOM_NONE;
};

} // namespace quillmark
