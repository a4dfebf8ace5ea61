#pragma once

#include "App/Platform/Session/DesktopSession.h"
#include "App/Platform/IslandWindow.h"
#include "App/Platform/X11/XcbConnection.h"

#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWindow>

class QSocketNotifier;

namespace quillmark {

/**
 * The island's window on X11: override-redirect, so no window manager places, stacks, focuses or
 * lists it (it shows on every desktop and in no task bar or Alt+Tab), and we raise it and hand
 * the keyboard back ourselves. In a Wayland session the X server is XWayland.
 *
 * Clicks pass through everywhere but the island by the X SHAPE input region. Without a
 * compositor (no owner of _NET_WM_CM_S<screen>) the transparent rest would paint black over the
 * windows below, so the bounding shape is then the island's outline; the window follows that
 * selection (XFixes) as compositors start and stop. Presses elsewhere are seen as XInput2 raw button presses on the root, over a connection
 * of our own, so nothing is grabbed and the press reaches its window. Without SHAPE or XInput2
 * the window stays usable: it takes clicks over its whole frame, and only our own windows'
 * presses (and, under XWayland, losing the keyboard) dismiss the island.
 *
 * XWayland hands a compositor the whole window, whatever its shape (GNOME 43 and KWin 5.27 pass
 * no click beside the island through), so in a Wayland session the window covers only the island
 * and its outline within the frame, and the view's content moves by as much as the window's
 * corner did: the island shows where the frame puts it.
 */
class X11IslandWindow : public IslandWindow
{
    Q_OBJECT

public:
    /** Takes window (not owned) as the island's: sets its flags and a transparent format, so
        call this before the window is shown for the first time. session: the kind DesktopSession
        tells. */
    X11IslandWindow(QWindow *window, DesktopSession::Kind session, QObject *parent = nullptr);
    ~X11IslandWindow() override;

    [[nodiscard]] std::optional<NotchGeometry::ScreenReading> screen() const override;
    void setFrame(const QRect &frame) override;
    void setInputRect(const QRectF &rect) override;
    void setOutline(const QPainterPath &outline) override;
    void show() override;
    [[nodiscard]] bool isShown() const override;
    void raise() override;
    void takeFocus() override;
    void returnFocus() override;
    void setWatchingPresses(bool watching) override;

    /** How long returnFocus leaves the window manager to act on the press that dismissed the
        island (it sees that press as we do) before it looks who holds the keyboard. */
    static constexpr int windowManagerTurnMs = 150;

    /** The input rect in window device pixels: rect × ratio, rounded outward. */
    [[nodiscard]] static QRect deviceRect(const QRectF &rect, double ratio);
    /** The outline in window device pixels: the pixels whose centres it holds. */
    [[nodiscard]] static QRegion deviceRegion(const QPainterPath &outline, double ratio);
    /** The part of a frame of frameSize that the window covers in a Wayland session (frame
        coordinates, whole logical pixels): the input rect and the outline, within the frame;
        the frame's top left pixel when both are empty, as a window cannot be empty. */
    [[nodiscard]] static QRect coveredRect(const QRectF &inputRect, const QPainterPath &outline, QSize frameSize);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activate();
    void giveFocusBack();
    void watchScreens();
    void applyGeometry();
    void applyShape();
    void processEvents();
    void handleRawPress();
    void selectRawPresses(bool on);
    void watchCompositor();
    [[nodiscard]] quint32 activeWindow() const;
    [[nodiscard]] bool hasCompositor() const;
    [[nodiscard]] bool isViewable(quint32 window) const;
    [[nodiscard]] bool holdsInputFocus() const;

    QPointer<QWindow> m_window;
    bool m_onXWayland = false;
    QRect m_frame;
    // where the window's corner is in the frame (non-zero only in a Wayland session)
    QPoint m_offset;
    XcbConnection m_events;
    QSocketNotifier *m_notifier = nullptr;
    QRectF m_inputRect;
    QPainterPath m_outline;
    bool m_hasShape = false;
    quint8 m_xfixesFirstEvent = 0;
    quint8 m_xinputOpcode = 0;
    bool m_watching = false;
    bool m_holdsFocus = false;
    quint32 m_savedActive = 0;
    QTimer m_returnFocus;
    quint32 m_activeWindowAtom = 0;
    quint32 m_currentDesktopAtom = 0;
    quint32 m_compositorAtom = 0;
};

} // namespace quillmark
