#include "App/Platform/X11/X11KeyboardReturn.h"

#include "App/Platform/X11/X11Log.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

namespace quillmark {

namespace {

// A window that was closed passes on where it came from; a loop of them ends here.
constexpr int longestTrail = 16;

} // namespace

X11KeyboardReturn::X11KeyboardReturn(QObject *parent)
    : QObject(parent)
{
    if (!m_connection.isOpen()) {
        qCWarning(lcX11) << "no X display: closing a window leaves the keyboard to the window manager";
        return;
    }
    xcb_connection_t *c = m_connection.get();
    m_activeWindowAtom = m_connection.atom("_NET_ACTIVE_WINDOW");
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, m_connection.rootWindow(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    // the window the program was started from, for its first window
    m_active = m_connection.activeWindow(m_activeWindowAtom);
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11KeyboardReturn::processEvents);
}

X11KeyboardReturn::~X11KeyboardReturn() = default;

void X11KeyboardReturn::watch(QWindow &window)
{
    if (!m_notifier)
        return;
    const auto id = quint32(window.winId());
    Watched &watched = m_windows[id];
    watched.window = &window;
    watched.shownAt = ++m_events;
    // it may have become active before this saw the change
    if (m_active != id)
        watched.cameFrom = m_active;
    connect(&window, &QWindow::visibleChanged, this, [this, id](bool visible) {
        if (!visible)
            onHidden(id);
    });
}

void X11KeyboardReturn::processEvents()
{
    xcb_connection_t *c = m_connection.get();
    bool activeChanged = false;
    while (XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            continue;
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
        activeChanged |= notify->window == m_connection.rootWindow() && notify->atom == m_activeWindowAtom;
    }
    if (xcb_connection_has_error(c)) {
        qCWarning(lcX11) << "lost the X connection; closing a window leaves the keyboard to the window manager";
        m_notifier->setEnabled(false);
        return;
    }
    if (activeChanged)
        onActiveChanged(m_connection.activeWindow(m_activeWindowAtom));
}

void X11KeyboardReturn::onActiveChanged(quint32 active)
{
    // openbox names no window for a moment between two
    if (active == XCB_WINDOW_NONE || active == m_active)
        return;
    if (const auto ours = m_windows.find(active); ours != m_windows.end())
        ours->second.cameFrom = m_active;
    m_active = active;
}

void X11KeyboardReturn::onHidden(quint32 window)
{
    const auto closed = m_windows.find(window);
    if (closed == m_windows.end())
        return;
    const bool hadKeyboard = m_active == window || (closed->second.window && closed->second.window->isActive());
    const quint64 closedAt = ++m_events;
    if (hadKeyboard)
        QTimer::singleShot(windowManagerTurnMs, this, [this, window, closedAt] { handBack(window, closedAt); });
}

void X11KeyboardReturn::handBack(quint32 closed, quint64 closedAt)
{
    processEvents();
    const quint32 target = returnTarget(closed);
    const quint32 active = m_connection.activeWindow(m_activeWindowAtom);
    if (target == XCB_WINDOW_NONE || target == active || !m_connection.isViewable(target))
        return;
    // a window of ours that opened since has the keyboard rightly
    if (const auto ours = m_windows.find(active);
        ours != m_windows.end() && ours->second.shownAt > closedAt && isOursAndShown(active))
        return;
    m_connection.requestActivation(target, m_activeWindowAtom);
}

quint32 X11KeyboardReturn::returnTarget(quint32 closed) const
{
    quint32 target = m_windows.at(closed).cameFrom;
    for (int step = 0; step < longestTrail; ++step) {
        const auto ours = m_windows.find(target);
        if (ours == m_windows.end() || isOursAndShown(target))
            return target;
        target = ours->second.cameFrom;
    }
    return XCB_WINDOW_NONE;
}

bool X11KeyboardReturn::isOursAndShown(quint32 window) const
{
    const auto ours = m_windows.find(window);
    return ours != m_windows.end() && ours->second.window && ours->second.window->isVisible();
}

} // namespace quillmark
