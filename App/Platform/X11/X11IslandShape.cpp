#include "App/Platform/X11/X11IslandShape.h"

#include "App/Platform/X11/X11Log.h"
#include "App/Platform/X11/XcbConnection.h"

#include <QLoggingCategory>
#include <QTransform>
#include <QVariant>

#include <xcb/shape.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cmath>
#include <vector>

namespace quillmark {

X11IslandShape::X11IslandShape(QWindow &window, bool onXWayland, XcbConnection *events)
    : m_window(&window)
    , m_onXWayland(onXWayland)
    , m_events(events)
{
    if (!m_events)
        return;
    m_compositorAtom = m_events->atom(QByteArray("_NET_WM_CM_S" + QByteArray::number(m_events->screenNumber())).constData());
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(m_events->get(), &xcb_shape_id);
    m_hasShape = shape && shape->present;
    if (!m_hasShape)
        qCWarning(lcX11) << "no SHAPE extension: the island's whole frame takes clicks";
    watchCompositor();
}

void X11IslandShape::setFrame(const QRect &frame)
{
    m_frame = frame;
    applyGeometry();
    // The shape is in device pixels, which follow the screen the frame lands on.
    applyShape();
}

void X11IslandShape::setInputRect(const QRectF &rect)
{
    m_inputRect = rect;
    applyGeometry();
    applyShape();
}

void X11IslandShape::setOutline(const QPainterPath &outline)
{
    m_outline = outline;
    applyGeometry();
    applyShape();
}

bool X11IslandShape::isCompositorEvent(quint8 type) const
{
    return m_xfixesFirstEvent && type == m_xfixesFirstEvent + XCB_XFIXES_SELECTION_NOTIFY;
}

QRect X11IslandShape::clickableDeviceRect() const
{
    return m_hasShape ? deviceRect(m_inputRect.translated(-m_offset), m_window->devicePixelRatio())
                      : QRect(QPoint(0, 0), m_window->size() * m_window->devicePixelRatio());
}

QRect X11IslandShape::coveredRect(const QRectF &inputRect, const QPainterPath &outline, QSize frameSize)
{
    const QRect covered = inputRect.united(outline.boundingRect()).toAlignedRect() & QRect(QPoint(), frameSize);
    return covered.isEmpty() ? QRect(0, 0, 1, 1) : covered;
}

QRect X11IslandShape::deviceRect(const QRectF &rect, double ratio)
{
    if (rect.isEmpty())
        return {};
    const int left = int(std::floor(rect.left() * ratio));
    const int top = int(std::floor(rect.top() * ratio));
    const int right = int(std::ceil(rect.right() * ratio));
    const int bottom = int(std::ceil(rect.bottom() * ratio));
    return {QPoint(left, top), QSize(right - left, bottom - top)};
}

QRegion X11IslandShape::deviceRegion(const QPainterPath &outline, double ratio)
{
    return QRegion(outline.toFillPolygon(QTransform::fromScale(ratio, ratio)).toPolygon(), Qt::WindingFill);
}

void X11IslandShape::applyGeometry()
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

void X11IslandShape::applyShape()
{
    xcb_connection_t *c = XcbConnection::ofQt();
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

void X11IslandShape::watchCompositor()
{
    xcb_connection_t *c = m_events->get();
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present) {
        qCWarning(lcX11) << "no XFixes: a compositor starting or stopping later is not seen";
        return;
    }
    // XFixes answers nothing before its version is asked.
    const XcbReply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    if (!version)
        return;
    m_xfixesFirstEvent = xfixes->first_event;
    xcb_xfixes_select_selection_input(c, m_events->rootWindow(), m_compositorAtom,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                          | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
}

bool X11IslandShape::hasCompositor() const
{
    xcb_connection_t *c = m_events->get();
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_compositorAtom), nullptr));
    return owner && owner->owner != XCB_WINDOW_NONE;
}

} // namespace quillmark
