#include "App/Platform/X11/X11KeyboardHandBack.h"

#include "App/Platform/X11/XcbConnection.h"

#include <QMouseEvent>

#include <xcb/xcb.h>

#include <utility>

namespace quillmark {

X11KeyboardHandBack::X11KeyboardHandBack(QWindow &window, bool onXWayland, XcbConnection *events, QObject *parent)
    : QObject(parent)
    , m_window(&window)
    , m_onXWayland(onXWayland)
    , m_events(events)
{
    if (m_events)
        m_activeWindowAtom = m_events->atom("_NET_ACTIVE_WINDOW");
    m_returnFocus.setSingleShot(true);
    m_returnFocus.setInterval(windowManagerTurnMs);
    connect(&m_returnFocus, &QTimer::timeout, this, &X11KeyboardHandBack::giveFocusBack);
    m_window->installEventFilter(this);
}

void X11KeyboardHandBack::takeFocus()
{
    const quint32 active = activeWindow();
    if (active != XCB_WINDOW_NONE && active != m_window->winId())
        m_savedActive = active;
    m_holdsFocus = true;
    m_returnFocus.stop();
    activate();
}

void X11KeyboardHandBack::activate()
{
    m_window->requestActivate();
    // Qt stamps its request with the last event it saw, which the server ignores when older
    // than the last focus change (an expand not started by a click on the island).
    if (xcb_connection_t *c = XcbConnection::ofQt(); c && m_window->isVisible()) {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, xcb_window_t(m_window->winId()), XCB_CURRENT_TIME);
        xcb_flush(c);
    }
}

void X11KeyboardHandBack::returnFocus()
{
    if (!m_holdsFocus)
        return;
    m_holdsFocus = false;
    // A click on another window dismisses the island as the window manager hands that window
    // the keyboard: give it back only if the island still holds it once the manager had its turn.
    m_returnFocus.start();
}

void X11KeyboardHandBack::giveFocusBack()
{
    const quint32 saved = std::exchange(m_savedActive, XCB_WINDOW_NONE);
    if (!m_events || !holdsInputFocus())
        return;
    xcb_connection_t *c = m_events->get();
    if (saved != XCB_WINDOW_NONE && isViewable(saved)) {
        // Source 2, a pager: the window manager honours it without focus-stealing checks.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = saved;
        message.type = m_activeWindowAtom;
        message.data.data32[0] = 2;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, m_events->rootWindow(),
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&message));
    } else if (m_onXWayland) {
        // A native Wayland window in front has no X name. The compositor gives the keyboard to
        // the window in front when the window that holds it goes (Mutter does, for ours too).
        m_window->hide();
        m_window->show();
    } else {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
    }
    xcb_flush(c);
}

bool X11KeyboardHandBack::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the island while it should hold the keyboard takes it again.
    if (watched == m_window && event->type() == QEvent::MouseButtonPress && m_holdsFocus && !m_window->isActive()
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        activate();
    return false;
}

quint32 X11KeyboardHandBack::activeWindow() const
{
    if (!m_events)
        return XCB_WINDOW_NONE;
    xcb_connection_t *c = m_events->get();
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, m_events->rootWindow(), m_activeWindowAtom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

bool X11KeyboardHandBack::holdsInputFocus() const
{
    xcb_connection_t *c = m_events->get();
    const XcbReply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return focus && focus->focus == xcb_window_t(m_window->winId());
}

bool X11KeyboardHandBack::isViewable(quint32 window) const
{
    xcb_connection_t *c = m_events->get();
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace quillmark
