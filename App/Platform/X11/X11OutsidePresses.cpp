#include "App/Platform/X11/X11OutsidePresses.h"

#include "App/Platform/X11/X11Log.h"
#include "App/Platform/X11/XcbConnection.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <utility>

namespace quillmark {

namespace {

// Buttons 4 to 7 are the wheel: scrolling past the island is not a click away from it.
bool isClickButton(uint32_t button)
{
    return button < 4 || button > 7;
}

} // namespace

X11OutsidePresses::X11OutsidePresses(QWindow &window, bool onXWayland, XcbConnection *events,
                                     std::function<QRect()> island, QObject *parent)
    : QObject(parent)
    , m_window(&window)
    , m_events(events)
    , m_island(std::move(island))
{
    // Under XWayland raw presses come only over X windows: losing the keyboard dismisses too.
    if (onXWayland) {
        connect(m_window, &QWindow::activeChanged, this, [this] {
            if (m_watching && !m_window->isActive())
                Q_EMIT pressedOutside();
        });
    }
    if (!m_events)
        return;
    // Raw events reach root listeners without a grab only from XInput 2.1 on.
    xcb_connection_t *c = m_events->get();
    const xcb_query_extension_reply_t *xinput = xcb_get_extension_data(c, &xcb_input_id);
    if (xinput && xinput->present) {
        const XcbReply<xcb_input_xi_query_version_reply_t> version(
            xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr));
        if (version && (version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 1)))
            m_xinputOpcode = xinput->major_opcode;
    }
    if (!m_xinputOpcode)
        qCWarning(lcX11) << "no XInput 2.1: only presses in our own windows dismiss the island";
}

X11OutsidePresses::~X11OutsidePresses()
{
    if (m_watching)
        qApp->removeEventFilter(this);
}

void X11OutsidePresses::setWatching(bool watching)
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

void X11OutsidePresses::selectRawPresses(bool on)
{
    if (!m_xinputOpcode)
        return;
    struct {
        xcb_input_event_mask_t head;
        uint32_t mask;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, on ? uint32_t(XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS) : 0u};
    xcb_input_xi_select_events(m_events->get(), m_events->rootWindow(), 1, &mask.head);
    xcb_flush(m_events->get());
}

void X11OutsidePresses::takeGenericEvent(const void *event)
{
    const auto *generic = static_cast<const xcb_ge_generic_event_t *>(event);
    const auto *press = static_cast<const xcb_input_raw_button_press_event_t *>(event);
    if (generic->extension == m_xinputOpcode && generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS
        && isClickButton(press->detail))
        takeRawPress();
}

void X11OutsidePresses::takeRawPress()
{
    if (!m_watching)
        return;
    xcb_connection_t *c = m_events->get();
    const XcbReply<xcb_translate_coordinates_reply_t> where(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, m_events->rootWindow(), xcb_window_t(m_window->winId()), 0, 0), nullptr));
    const XcbReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, m_events->rootWindow()), nullptr));
    if (!where || !pointer)
        return;
    const QPoint inWindow(pointer->root_x + where->dst_x, pointer->root_y + where->dst_y);
    if (!m_island().contains(inWindow))
        Q_EMIT pressedOutside();
}

bool X11OutsidePresses::eventFilter(QObject *watched, QEvent *event)
{
    // Our other windows: the raw press may be missing (no XInput 2.1), so look here too.
    if (m_watching && watched != m_window && event->type() == QEvent::MouseButtonPress && watched->isWindowType())
        Q_EMIT pressedOutside();
    return false;
}

} // namespace quillmark
