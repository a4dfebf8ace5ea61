#include "App/Platform/X11/X11IslandWindow.h"

#include "App/Platform/PrimaryScreenWatch.h"
#include "App/Platform/X11/X11IslandShape.h"
#include "App/Platform/X11/X11KeyboardHandBack.h"
#include "App/Platform/X11/X11Log.h"
#include "App/Platform/X11/X11OutsidePresses.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QScreen>
#include <QSocketNotifier>
#include <QSurfaceFormat>

#include <xcb/xcb.h>

namespace quillmark {

namespace {

/** Offers the key to the window's focused item and then to each item it sits in, as Qt Quick
    delivers keys; true when one of them took it (an open popup closes on Escape this way). Items
    are followed through their "parent" property, so this layer needs no Qt Quick. */
bool offeredToFocusedItems(QWindow &window, const QKeyEvent &key)
{
    // a window without a focused item is its own focus object: it is where the key came from
    for (QObject *item = window.focusObject(); item && item != &window;
         item = item->property("parent").value<QObject *>()) {
        QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), ushort(key.count()));
        copy.accept();
        QCoreApplication::sendEvent(item, &copy);
        if (copy.isAccepted())
            return true;
    }
    return false;
}

} // namespace

X11IslandWindow::X11IslandWindow(QWindow *window, DesktopSession::Kind session, QObject *parent)
    : IslandWindow(parent)
    , m_window(window)
{
    m_window->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint
                       | Qt::NoDropShadowWindowHint);
    QSurfaceFormat format = m_window->format();
    format.setAlphaBufferSize(8);
    m_window->setFormat(format);
    m_window->installEventFilter(this);
    m_screens = std::make_unique<PrimaryScreenWatch>();
    connect(m_screens.get(), &PrimaryScreenWatch::changed, this, &IslandWindow::screenChanged);

    const bool onXWayland = session == DesktopSession::Kind::wayland;
    const bool hasX = m_events.isOpen() && XcbConnection::ofQt();
    if (!hasX)
        qCWarning(lcX11) << "no X display: the island cannot pass clicks through or see presses";
    XcbConnection *events = hasX ? &m_events : nullptr;
    m_shape = std::make_unique<X11IslandShape>(*m_window, onXWayland, events);
    m_keyboard = std::make_unique<X11KeyboardHandBack>(*m_window, onXWayland, events);
    m_presses = std::make_unique<X11OutsidePresses>(*m_window, onXWayland, events,
                                                    [this] { return m_shape->clickableDeviceRect(); });
    connect(m_presses.get(), &X11OutsidePresses::pressedOutside, this, &IslandWindow::pressedOutside);
    if (!hasX)
        return;

    m_activeWindowAtom = m_events.atom("_NET_ACTIVE_WINDOW");
    m_currentDesktopAtom = m_events.atom("_NET_CURRENT_DESKTOP");
    xcb_connection_t *c = m_events.get();
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, m_events.rootWindow(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11IslandWindow::processEvents);
}

X11IslandWindow::~X11IslandWindow() = default;

std::optional<NotchGeometry::ScreenReading> X11IslandWindow::screen() const
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return std::nullopt;
    return NotchGeometry::readScreen(*primary);
}

void X11IslandWindow::setFrame(const QRect &frame)
{
    m_shape->setFrame(frame);
}

void X11IslandWindow::setInputRect(const QRectF &rect)
{
    m_shape->setInputRect(rect);
}

void X11IslandWindow::setOutline(const QPainterPath &outline)
{
    m_shape->setOutline(outline);
}

void X11IslandWindow::show()
{
    m_window->show();
}

bool X11IslandWindow::isShown() const
{
    return m_window->isVisible();
}

void X11IslandWindow::raise()
{
    if (!m_window->isVisible())
        m_window->show();
    m_window->raise();
}

void X11IslandWindow::takeFocus()
{
    m_keyboard->takeFocus();
}

void X11IslandWindow::returnFocus()
{
    m_keyboard->returnFocus();
}

void X11IslandWindow::setWatchingPresses(bool watching)
{
    m_presses->setWatching(watching);
}

bool X11IslandWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        if (!offeredToFocusedItems(*m_window, *static_cast<QKeyEvent *>(event)))
            Q_EMIT escapePressed();
        return true;
    }
    return false;
}

void X11IslandWindow::processEvents()
{
    xcb_connection_t *c = m_events.get();
    bool foreground = false;
    bool compositorChanged = false;
    while (XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
        const uint8_t type = event->response_type & 0x7f;
        if (m_shape->isCompositorEvent(type)) {
            compositorChanged = true;
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
            foreground |= notify->window == m_events.rootWindow()
                && (notify->atom == m_activeWindowAtom || notify->atom == m_currentDesktopAtom);
        } else if (type == XCB_GE_GENERIC) {
            m_presses->takeGenericEvent(event.get());
        }
    }
    if (xcb_connection_has_error(c)) {
        qCWarning(lcX11) << "lost the X connection; presses and stacking changes are no longer seen";
        m_notifier->setEnabled(false);
        return;
    }
    if (compositorChanged)
        m_shape->compositorChanged();
    if (foreground)
        Q_EMIT foregroundChanged();
}

} // namespace quillmark
