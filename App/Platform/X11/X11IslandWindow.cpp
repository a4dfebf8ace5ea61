#include "App/Platform/X11/X11IslandWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QSurfaceFormat>
#include <QTransform>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xinput.h>

#include <cmath>
#include <vector>

Q_LOGGING_CATEGORY(lcIslandWindow, "quillmark.platform.island")

namespace quillmark {

namespace {

xcb_connection_t *qtConnection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Buttons 4 to 7 are the wheel: scrolling past the island is not a click away from it.
bool isClickButton(uint32_t button)
{
    return button < 4 || button > 7;
}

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
    , m_onXWayland(session == DesktopSession::Kind::wayland)
{
    m_window->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint
                       | Qt::NoDropShadowWindowHint);
    QSurfaceFormat format = m_window->format();
    format.setAlphaBufferSize(8);
    m_window->setFormat(format);
    m_window->installEventFilter(this);
    m_returnFocus.setSingleShot(true);
    m_returnFocus.setInterval(windowManagerTurnMs);
    connect(&m_returnFocus, &QTimer::timeout, this, &X11IslandWindow::giveFocusBack);
    watchScreens();

    // Under XWayland raw presses come only over X windows: losing the keyboard dismisses too.
    if (session == DesktopSession::Kind::wayland) {
        connect(m_window, &QWindow::activeChanged, this, [this] {
            if (m_watching && !m_window->isActive())
                Q_EMIT pressedOutside();
        });
    }

    if (!m_events.isOpen() || !qtConnection()) {
        qCWarning(lcIslandWindow) << "no X display: the island cannot pass clicks through or see presses";
        return;
    }
    xcb_connection_t *c = m_events.get();
    m_activeWindowAtom = m_events.atom("_NET_ACTIVE_WINDOW");
    m_currentDesktopAtom = m_events.atom("_NET_CURRENT_DESKTOP");
    m_compositorAtom = m_events.atom(QByteArray("_NET_WM_CM_S" + QByteArray::number(m_events.screenNumber())).constData());

    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(c, &xcb_shape_id);
    m_hasShape = shape && shape->present;
    if (!m_hasShape)
        qCWarning(lcIslandWindow) << "no SHAPE extension: the island's whole frame takes clicks";

    // Raw events reach root listeners without a grab only from XInput 2.1 on.
    const xcb_query_extension_reply_t *xinput = xcb_get_extension_data(c, &xcb_input_id);
    if (xinput && xinput->present) {
        const XcbReply<xcb_input_xi_query_version_reply_t> version(
            xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr));
        if (version && (version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 1)))
            m_xinputOpcode = xinput->major_opcode;
    }
    if (!m_xinputOpcode)
        qCWarning(lcIslandWindow) << "no XInput 2.1: only presses in our own windows dismiss the island";

    watchCompositor();

    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, m_events.rootWindow(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11IslandWindow::processEvents);
}

X11IslandWindow::~X11IslandWindow()
{
    if (m_watching)
        qApp->removeEventFilter(this);
}

std::optional<NotchGeometry::ScreenReading> X11IslandWindow::screen() const
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return std::nullopt;
    return NotchGeometry::readScreen(*primary);
}

void X11IslandWindow::setFrame(const QRect &frame)
{
    m_frame = frame;
    applyGeometry();
    // The shape is in device pixels, which follow the screen the frame lands on.
    applyShape();
}

void X11IslandWindow::setInputRect(const QRectF &rect)
{
    m_inputRect = rect;
    applyGeometry();
    applyShape();
}

void X11IslandWindow::setOutline(const QPainterPath &outline)
{
    m_outline = outline;
    applyGeometry();
    applyShape();
}

QRect X11IslandWindow::coveredRect(const QRectF &inputRect, const QPainterPath &outline, QSize frameSize)
{
    const QRect covered = inputRect.united(outline.boundingRect()).toAlignedRect() & QRect(QPoint(), frameSize);
    return covered.isEmpty() ? QRect(0, 0, 1, 1) : covered;
}

void X11IslandWindow::applyGeometry()
{
    if (!m_onXWayland) {
        if (m_window->geometry() != m_frame)
            m_window->setGeometry(m_frame);
        return;
    }
    const QRect covered = coveredRect(m_inputRect, m_outline, m_frame.size());
    if (m_window->geometry() != covered.translated(m_frame.topLeft()))
        m_window->setGeometry(covered.translated(m_frame.topLeft()));
    if (covered.topLeft() == m_offset)
        return;
    m_offset = covered.topLeft();
    // The view's root item, found by name so this layer needs no Qt Quick: the window is a
    // QQuickWindow whenever it shows the island.
    if (auto *content = m_window->property("contentItem").value<QObject *>()) {
        content->setProperty("x", -m_offset.x());
        content->setProperty("y", -m_offset.y());
    }
}

QRect X11IslandWindow::deviceRect(const QRectF &rect, double ratio)
{
    if (rect.isEmpty())
        return {};
    const int left = int(std::floor(rect.left() * ratio));
    const int top = int(std::floor(rect.top() * ratio));
    const int right = int(std::ceil(rect.right() * ratio));
    const int bottom = int(std::ceil(rect.bottom() * ratio));
    return {QPoint(left, top), QSize(right - left, bottom - top)};
}

QRegion X11IslandWindow::deviceRegion(const QPainterPath &outline, double ratio)
{
    return QRegion(outline.toFillPolygon(QTransform::fromScale(ratio, ratio)).toPolygon(), Qt::WindingFill);
}

void X11IslandWindow::applyShape()
{
    xcb_connection_t *c = qtConnection();
    if (!m_hasShape || !c)
        return;
    // Qt's own connection, so the requests follow the window's creation in order.
    const xcb_window_t window = xcb_window_t(m_window->winId());
    const QRect rect = deviceRect(m_inputRect.translated(-m_offset), m_window->devicePixelRatio());
    const xcb_rectangle_t rectangle{int16_t(rect.x()), int16_t(rect.y()), uint16_t(rect.width()),
                                    uint16_t(rect.height())};
    const uint32_t count = rect.isEmpty() ? 0 : 1;
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0, count,
                         &rectangle);
    // Without a compositor the transparent rest of the window would paint black.
    if (hasCompositor()) {
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window, 0, 0, XCB_PIXMAP_NONE);
    } else if (m_outline.isEmpty()) {
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, window, 0, 0,
                             count, &rectangle);
    } else {
        std::vector<xcb_rectangle_t> bands;
        for (const QRect &band : deviceRegion(m_outline.translated(-m_offset), m_window->devicePixelRatio()))
            bands.push_back({int16_t(band.x()), int16_t(band.y()), uint16_t(band.width()), uint16_t(band.height())});
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0,
                             uint32_t(bands.size()), bands.data());
    }
    xcb_flush(c);
}

void X11IslandWindow::watchCompositor()
{
    xcb_connection_t *c = m_events.get();
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present) {
        qCWarning(lcIslandWindow) << "no XFixes: a compositor starting or stopping later is not seen";
        return;
    }
    // XFixes answers nothing before its version is asked.
    const XcbReply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    if (!version)
        return;
    m_xfixesFirstEvent = xfixes->first_event;
    xcb_xfixes_select_selection_input(c, m_events.rootWindow(), m_compositorAtom,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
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
    const quint32 active = activeWindow();
    if (active != XCB_WINDOW_NONE && active != m_window->winId())
        m_savedActive = active;
    m_holdsFocus = true;
    m_returnFocus.stop();
    activate();
}

void X11IslandWindow::activate()
{
    m_window->requestActivate();
    // Qt stamps its request with the last event it saw, which the server ignores when older
    // than the last focus change (an expand not started by a click on the island).
    if (xcb_connection_t *c = qtConnection(); c && m_window->isVisible()) {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, xcb_window_t(m_window->winId()), XCB_CURRENT_TIME);
        xcb_flush(c);
    }
}

void X11IslandWindow::returnFocus()
{
    if (!m_holdsFocus)
        return;
    m_holdsFocus = false;
    // A click on another window dismisses the island as the window manager hands that window
    // the keyboard: give it back only if the island still holds it once the manager had its turn.
    m_returnFocus.start();
}

void X11IslandWindow::giveFocusBack()
{
    const quint32 saved = std::exchange(m_savedActive, XCB_WINDOW_NONE);
    if (!m_events.isOpen() || !holdsInputFocus())
        return;
    xcb_connection_t *c = m_events.get();
    if (saved != XCB_WINDOW_NONE && isViewable(saved)) {
        // Source 2, a pager: the window manager honours it without focus-stealing checks.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = saved;
        message.type = m_activeWindowAtom;
        message.data.data32[0] = 2;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, m_events.rootWindow(),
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

void X11IslandWindow::setWatchingPresses(bool watching)
{
    if (watching == m_watching)
        return;
    m_watching = watching;
    if (watching)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    selectRawPresses(watching);
}

void X11IslandWindow::selectRawPresses(bool on)
{
    if (!m_xinputOpcode)
        return;
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, on ? uint32_t(XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS) : 0u};
    xcb_input_xi_select_events(m_events.get(), m_events.rootWindow(), 1, &mask.head);
    xcb_flush(m_events.get());
}

bool X11IslandWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            if (!offeredToFocusedItems(*m_window, *static_cast<QKeyEvent *>(event)))
                Q_EMIT escapePressed();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress && m_holdsFocus && !m_window->isActive()
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            activate();
        return false;
    }
    // Our other windows: the raw press may be missing (no XInput 2.1), so look here too.
    if (m_watching && event->type() == QEvent::MouseButtonPress && watched->isWindowType())
        Q_EMIT pressedOutside();
    return false;
}

void X11IslandWindow::watchScreens()
{
    const auto watch = [this](QScreen *screen) {
        connect(screen, &QScreen::geometryChanged, this, [this, screen] {
            if (screen == QGuiApplication::primaryScreen())
                Q_EMIT screenChanged();
        });
        connect(screen, &QScreen::availableGeometryChanged, this, [this, screen] {
            if (screen == QGuiApplication::primaryScreen())
                Q_EMIT screenChanged();
        });
    };
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, watch);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &IslandWindow::screenChanged);
}

void X11IslandWindow::processEvents()
{
    xcb_connection_t *c = m_events.get();
    bool foreground = false;
    bool compositorChanged = false;
    while (XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
        const uint8_t type = event->response_type & 0x7f;
        if (m_xfixesFirstEvent && type == m_xfixesFirstEvent + XCB_XFIXES_SELECTION_NOTIFY) {
            compositorChanged = true;
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
            foreground |= notify->window == m_events.rootWindow()
                && (notify->atom == m_activeWindowAtom || notify->atom == m_currentDesktopAtom);
        } else if (type == XCB_GE_GENERIC) {
            const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event.get());
            const auto *press = reinterpret_cast<const xcb_input_raw_button_press_event_t *>(event.get());
            if (generic->extension == m_xinputOpcode && generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS
                && isClickButton(press->detail))
                handleRawPress();
        }
    }
    if (xcb_connection_has_error(c)) {
        qCWarning(lcIslandWindow) << "lost the X connection; presses and stacking changes are no longer seen";
        m_notifier->setEnabled(false);
        return;
    }
    if (compositorChanged)
        applyShape();
    if (foreground)
        Q_EMIT foregroundChanged();
}

void X11IslandWindow::handleRawPress()
{
    if (!m_watching)
        return;
    xcb_connection_t *c = m_events.get();
    const XcbReply<xcb_translate_coordinates_reply_t> where(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, m_events.rootWindow(), xcb_window_t(m_window->winId()), 0, 0), nullptr));
    const XcbReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, m_events.rootWindow()), nullptr));
    if (!where || !pointer)
        return;
    const QPoint inWindow(pointer->root_x + where->dst_x, pointer->root_y + where->dst_y);
    const QRect island = m_hasShape ? deviceRect(m_inputRect.translated(-m_offset), m_window->devicePixelRatio())
                                    : QRect(QPoint(0, 0), m_window->size() * m_window->devicePixelRatio());
    if (!island.contains(inWindow))
        Q_EMIT pressedOutside();
}

quint32 X11IslandWindow::activeWindow() const
{
    if (!m_events.isOpen())
        return XCB_WINDOW_NONE;
    xcb_connection_t *c = m_events.get();
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, m_events.rootWindow(), m_activeWindowAtom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

bool X11IslandWindow::hasCompositor() const
{
    xcb_connection_t *c = m_events.get();
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_compositorAtom), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

bool X11IslandWindow::holdsInputFocus() const
{
    xcb_connection_t *c = m_events.get();
    const XcbReply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return focus && focus->focus == xcb_window_t(m_window->winId());
}

bool X11IslandWindow::isViewable(quint32 window) const
{
    xcb_connection_t *c = m_events.get();
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace quillmark
