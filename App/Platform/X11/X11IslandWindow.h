#pragma once

#include "App/Platform/IslandWindow.h"
#include "App/Platform/Session/DesktopSession.h"
#include "App/Platform/X11/XcbConnection.h"

#include <QPointer>
#include <QWindow>

#include <memory>

class QSocketNotifier;

namespace quillmark {

class PrimaryScreenWatch;
class X11IslandShape;
class X11KeyboardHandBack;
class X11OutsidePresses;

/**
 * The island's window on X11: override-redirect, so no window manager places, stacks, focuses or
 * lists it (it shows on every desktop and in no task bar or Alt+Tab), and we raise it and hand
 * the keyboard back ourselves (X11KeyboardHandBack). In a Wayland session the X server is XWayland.
 * Clicks pass through everywhere but the island (X11IslandShape); presses elsewhere dismiss it
 * (X11OutsidePresses). Without SHAPE or XInput2 the window stays usable: it takes clicks over its
 * whole frame, and only our own windows' presses (and, under XWayland, losing the keyboard)
 * dismiss the island.
 *
 * One X connection of our own serves every part: its events are read here and handed on.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void processEvents();

    QPointer<QWindow> m_window;
    XcbConnection m_events;
    std::unique_ptr<X11IslandShape> m_shape;
    std::unique_ptr<X11KeyboardHandBack> m_keyboard;
    std::unique_ptr<X11OutsidePresses> m_presses;
    std::unique_ptr<PrimaryScreenWatch> m_screens;
    QSocketNotifier *m_notifier = nullptr;
    quint32 m_activeWindowAtom = 0;
    quint32 m_currentDesktopAtom = 0;
};

} // namespace quillmark
