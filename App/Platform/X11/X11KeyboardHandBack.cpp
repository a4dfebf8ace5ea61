#include "App/Platform/X11/X11KeyboardHandBack.h"

#include "App/Platform/KeyboardRequests.h"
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
    if (m_events) {
        m_activeWindowAtom = m_events->atom("_NET_ACTIVE_WINDOW");
        m_clientListAtom = m_events->atom("_NET_CLIENT_LIST");
    }
    m_returnFocus.setSingleShot(true);
    m_returnFocus.setInterval(windowManagerTurnMs);
    connect(&m_returnFocus, &QTimer::timeout, this, &X11KeyboardHandBack::giveFocusBack);
    m_window->installEventFilter(this);
}

void X11KeyboardHandBack::takeFocus()
{
    const quint32 active = m_events ? m_events->activeWindow(m_activeWindowAtom) : quint32(XCB_WINDOW_NONE);
    // Mutter 48 names a window of its own active while a native Wayland window is (one it does
    // not manage, so no client): that one cannot be given the keyboard back.
    if (active != XCB_WINDOW_NONE && active != m_window->winId() && m_events->clientList(m_clientListAtom).contains(active))
        m_savedActive = active;
    m_holdsFocus = true;
    m_requestsWhenTaken = KeyboardRequests::count();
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
    // a window of ours that asked for the keyboard since is on its way to take it
    if (!m_events || !holdsInputFocus() || KeyboardRequests::count() != m_requestsWhenTaken)
        return;
    xcb_connection_t *c = m_events->get();
    if (saved != XCB_WINDOW_NONE && m_events->isViewable(saved)) {
        m_events->requestActivation(saved, m_activeWindowAtom);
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

bool X11KeyboardHandBack::holdsInputFocus() const
{
    xcb_connection_t *c = m_events->get();
    const XcbReply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return focus && focus->focus == xcb_window_t(m_window->winId());
}

} // namespace quillmark
