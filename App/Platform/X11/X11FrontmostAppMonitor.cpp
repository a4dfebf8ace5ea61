#include "App/Platform/X11/X11FrontmostAppMonitor.h"

#include "App/Platform/X11/X11Log.h"
#include "App/Platform/X11/X11WindowFactsReader.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace quillmark {

namespace {

xcb_get_property_cookie_t requestProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property,
                                          xcb_atom_t type, uint32_t words)
{
    return xcb_get_property(c, 0, window, property, type, 0, words);
}

XcbReply<xcb_get_property_reply_t> takeProperty(xcb_connection_t *c, xcb_get_property_cookie_t cookie)
{
    return XcbReply<xcb_get_property_reply_t>(xcb_get_property_reply(c, cookie, nullptr));
}

std::optional<uint32_t> propertyCardinal(const xcb_get_property_reply_t *reply)
{
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply) < 4)
        return std::nullopt;
    return *static_cast<const uint32_t *>(xcb_get_property_value(reply));
}

} // namespace

X11FrontmostAppMonitor::X11FrontmostAppMonitor(const QByteArray &displayName, const QStringList &applicationDirs,
                                               int settleMs, XWaylandCheck check, QObject *parent)
    : FrontmostAppMonitor(parent)
    , m_connection(displayName)
    , m_apps(applicationDirs)
{
    if (check == XWaylandCheck::ask && m_connection.isXWayland()) {
        qCWarning(lcX11) << "XWayland: the front window cannot be known from X";
        return;
    }
    if (!m_connection.isOpen()) {
        qCWarning(lcX11) << "cannot connect to the X display; the front application is unknown";
        return;
    }
    m_activeWindowAtom = m_connection.atom("_NET_ACTIVE_WINDOW");
    m_windowTypeAtom = m_connection.atom("_NET_WM_WINDOW_TYPE");
    m_desktopTypeAtom = m_connection.atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    m_facts = std::make_unique<X11WindowFactsReader>(m_connection);

    xcb_connection_t *c = m_connection.get();
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, m_connection.rootWindow(), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    setAvailable(true);
    setNoneSettleMs(settleMs);

    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(c), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11FrontmostAppMonitor::processEvents);

    const Reading reading = readFront();
    if (reading.front != Front::own)
        setFront(reading.app);
}

X11FrontmostAppMonitor::~X11FrontmostAppMonitor() = default;

QString X11FrontmostAppMonitor::unavailableReason() const
{
    if (m_connection.isOpen())
        return tr("The X display is XWayland, which shows Quillmark only some of the windows, so it records "
                  "nothing.");
    return tr("Quillmark cannot reach the X display, so it cannot see which window is in front and records "
              "nothing.");
}

void X11FrontmostAppMonitor::processEvents()
{
    xcb_connection_t *c = m_connection.get();
    for (;;) {
        bool activeWindowChanged = false;
        while (XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            switch (event->response_type & 0x7f) {
            case XCB_PROPERTY_NOTIFY: {
                const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
                if (notify->window == m_connection.rootWindow() && notify->atom == m_activeWindowAtom
                    && !isAnsweredByLastRead(event->full_sequence))
                    activeWindowChanged = true;
                break;
            }
            case XCB_DESTROY_NOTIFY: {
                const xcb_window_t window = reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window;
                m_watched.remove(window);
                m_readings.remove(window);
                if (window == m_activeWindow) {
                    m_activeWindow = XCB_WINDOW_NONE;
                    activeWindowChanged = true;
                }
                break;
            }
            case XCB_UNMAP_NOTIFY:
                activeWindowChanged |= forgetWindow(reinterpret_cast<const xcb_unmap_notify_event_t *>(event.get())->window);
                break;
            case XCB_MAP_NOTIFY:
                activeWindowChanged |= forgetWindow(reinterpret_cast<const xcb_map_notify_event_t *>(event.get())->window);
                break;
            default:
                break; // errors about windows that vanished while we read them
            }
        }
        if (xcb_connection_has_error(c)) {
            qCWarning(lcX11) << "lost the X connection; the front application is no longer watched";
            m_notifier->setEnabled(false);
            return;
        }
        if (!activeWindowChanged)
            return;
        // Reading the window answers events into xcb's queue, where the notifier cannot see
        // them, so look again after each refresh.
        refresh();
    }
}

void X11FrontmostAppMonitor::refresh()
{
    const Reading reading = readFront();
    // Quillmark's own windows are not activity: the application before them stays in front.
    if (reading.front == Front::own) {
        holdFront();
        return;
    }
    if (!reading.app) {
        // openbox clears _NET_ACTIVE_WINDOW between two windows; wait for the next one.
        awaitNone();
        return;
    }
    // Some window managers set _NET_ACTIVE_WINDOW twice per change, and focus may move between
    // windows of one application: setFront signals only a different application.
    setFront(reading.app);
}

bool X11FrontmostAppMonitor::keepsFrontWithoutWindow() const
{
    // Asked only once "no window" has lasted, as openbox clears the property on every switch.
    return ownsInputFocus();
}

X11FrontmostAppMonitor::Reading X11FrontmostAppMonitor::readFront()
{
    xcb_connection_t *c = m_connection.get();
    const xcb_get_property_cookie_t request =
        requestProperty(c, m_connection.rootWindow(), m_activeWindowAtom, XCB_ATOM_WINDOW, 1);
    m_lastActiveRead = request.sequence;
    const auto active = takeProperty(c, request);
    const xcb_window_t window = propertyCardinal(active.get()).value_or(XCB_WINDOW_NONE);
    m_activeWindow = window;
    // Whether one of our own windows has the keyboard instead is asked when "no window" settles.
    if (window == XCB_WINDOW_NONE)
        return {};
    // Window managers announce one change more than once, and the user goes back and forth between
    // a few windows: a window read before is known until it is mapped, unmapped or destroyed.
    if (!m_watched.contains(window)) {
        // Selecting before reading the window means no change after the read can go unseen.
        const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &structure);
        m_watched.insert(window);
    }
    auto known = m_readings.constFind(window);
    if (known == m_readings.cend()) {
        const WindowReading reading = readWindow(window);
        // A window that was gone when read sends no DestroyNotify to end its watch.
        if (!reading.exists) {
            m_watched.remove(window);
            return {};
        }
        known = m_readings.insert(window, reading);
    }
    const WindowReading &front = *known;
    if (!front.isApplication)
        return {};
    const AppResolver::WindowFacts &facts = front.facts;
    if (facts.pid && *facts.pid == QCoreApplication::applicationPid())
        return {Front::own, std::nullopt};
    auto app = m_apps.resolve(facts);
    return {app ? Front::app : Front::none, std::move(app)};
}

X11FrontmostAppMonitor::WindowReading X11FrontmostAppMonitor::readWindow(quint32 window)
{
    xcb_connection_t *c = m_connection.get();
    // One round trip for everything the resolver needs.
    const auto attributesCookie = xcb_get_window_attributes(c, window);
    const auto typeCookie = requestProperty(c, window, m_windowTypeAtom, XCB_ATOM_ATOM, 32);
    const X11WindowFactsReader::Pending factsRequest = m_facts->request(window);
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, attributesCookie, nullptr));
    const auto type = takeProperty(c, typeCookie);
    WindowReading reading{bool(attributes), true, m_facts->take(factsRequest)};

    // A window that is gone or hidden is not in front, whatever _NET_ACTIVE_WINDOW still says.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        reading.isApplication = false;
    if (type && type->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(type.get()));
        const int count = xcb_get_property_value_length(type.get()) / 4;
        for (int i = 0; i < count; ++i) {
            if (atoms[i] == m_desktopTypeAtom)
                reading.isApplication = false;
        }
    }
    return reading;
}

bool X11FrontmostAppMonitor::isAnsweredByLastRead(quint32 eventSequence) const
{
    // An event carries the sequence number of the last request the server had handled when the
    // event was made: one made before our read was handled is in what that read returned.
    // openbox changes _NET_ACTIVE_WINDOW two or three times per switch, and the later
    // notifications often come while the first read is under way.
    return m_lastActiveRead && qint32(eventSequence - *m_lastActiveRead) < 0;
}

bool X11FrontmostAppMonitor::ownsInputFocus() const
{
    xcb_connection_t *c = m_connection.get();
    const XcbReply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (!focus || focus->focus == XCB_WINDOW_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return false;
    return m_facts->take(m_facts->request(focus->focus)).pid == QCoreApplication::applicationPid();
}

bool X11FrontmostAppMonitor::forgetWindow(quint32 window)
{
    m_readings.remove(window); // read again when next in front; still watched
    return window == m_activeWindow;
}

} // namespace quillmark
