#pragma once

#include <QPainterPath>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWindow>

namespace quillmark {

class XcbConnection;

/**
 * Fits the island's X window to the island. Clicks pass through everywhere but the island by the
 * X SHAPE input region. Without a compositor (no owner of _NET_WM_CM_S<screen>) the transparent
 * rest would paint black over the windows below, so the bounding shape is then the island's
 * outline; the shape follows that selection (XFixes) as compositors start and stop.
 *
 * XWayland hands a compositor the whole window, whatever its shape, so in a Wayland session the
 * window covers only the island and its outline within the frame, and the view's content moves by
 * as much as the window's corner did: the island shows where the frame puts it.
 */
class X11IslandShape
{
public:
    /** window: the island's. events: our own connection, watched by the caller, which hands
        compositor changes to compositorChanged(); none without an X display (the window then
        only moves). */
    X11IslandShape(QWindow &window, bool onXWayland, XcbConnection *events);

    void setFrame(const QRect &frame);
    void setInputRect(const QRectF &rect);
    void setOutline(const QPainterPath &outline);

    /** Whether an event of the caller's connection tells that the compositor started or stopped. */
    [[nodiscard]] bool isCompositorEvent(quint8 type) const;
    /** Shapes the window afresh for the compositor there is now. */
    void compositorChanged() { applyShape(); }

    /** Where clicks reach the island, in window device pixels: the input rect, or the whole window
        without SHAPE. */
    [[nodiscard]] QRect clickableDeviceRect() const;

    /** The input rect in window device pixels: rect × ratio, rounded outward. */
    [[nodiscard]] static QRect deviceRect(const QRectF &rect, double ratio);
    /** The outline in window device pixels: the pixels whose centres it holds. */
    [[nodiscard]] static QRegion deviceRegion(const QPainterPath &outline, double ratio);
    /** The part of a frame of frameSize that the window covers in a Wayland session (frame
        coordinates, whole logical pixels): the input rect and the outline, within the frame;
        the frame's top left pixel when both are empty, as a window cannot be empty. */
    [[nodiscard]] static QRect coveredRect(const QRectF &inputRect, const QPainterPath &outline, QSize frameSize);

private:
    void watchCompositor();
    void applyGeometry();
    void applyShape();
    [[nodiscard]] bool hasCompositor() const;

    QPointer<QWindow> m_window;
    bool m_onXWayland = false;
    XcbConnection *m_events = nullptr;
    QRect m_frame;
    // where the window's corner is in the frame (non-zero only in a Wayland session)
    QPoint m_offset;
    QRectF m_inputRect;
    QPainterPath m_outline;
    bool m_hasShape = false;
    quint8 m_xfixesFirstEvent = 0;
    quint32 m_compositorAtom = 0;
};

} // namespace quillmark
