#pragma once

#include "App/Platform/NotchGeometry.h"

#include <QObject>
#include <QPainterPath>
#include <QRect>
#include <QRectF>

#include <optional>

namespace quillmark {

/**
 * The island's window on the desktop: a frameless, transparent, always-present window at the
 * top of the primary screen that takes the pointer only over the island and the keyboard only
 * when asked.
 *
 * The caller sets each value only when it changed; implementations apply what they are given.
 * Lives on the main thread; signals come on it.
 */
class IslandWindow : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /** The primary screen as the island measures it; none when there is no screen. */
    [[nodiscard]] virtual std::optional<NotchGeometry::ScreenReading> screen() const = 0;

    /** Places the window (logical pixels, global coordinates). */
    virtual void setFrame(const QRect &frame) = 0;
    /** The part of the window that takes the pointer, in window coordinates: device pixels
        rounded outward. Everywhere else clicks and scrolls reach the windows below. */
    virtual void setInputRect(const QRectF &rect) = 0;
    /** The island's outline in window coordinates (logical pixels). Where no compositor blends
        the window's transparent rest, the window shows only this; with one it shows everything. */
    virtual void setOutline(const QPainterPath &outline) = 0;

    /** Maps the window without taking the keyboard. */
    virtual void show() = 0;
    /** Whether the window is on screen. */
    [[nodiscard]] virtual bool isShown() const = 0;
    /** Shows the window when hidden and puts it above every other window. */
    virtual void raise() = 0;

    /** Remembers the active window and takes the keyboard. */
    virtual void takeFocus() = 0;
    /** Gives the keyboard back to the window active before takeFocus, or else to the window
        under the pointer (under XWayland, to the one in front), if the island still holds it: a
        click on another window that dismissed the island leaves the keyboard with that window,
        and a window of ours that asked for it since takeFocus (KeyboardRequests) gets it. Does
        nothing unless takeFocus took it. May act a moment later, after the window manager
        handled that click. */
    virtual void returnFocus() = 0;

    /** While on, a press of any mouse button outside the input rect, in any window, this
        application's others included, is reported by pressedOutside. The press still arrives. */
    virtual void setWatchingPresses(bool watching) = 0;

Q_SIGNALS:
    /** Escape on the window, with any modifiers, that its focused item and the items it sits in
        left alone (an open popup takes it and closes); it goes no further. */
    void escapePressed();
    /** A press outside the island while watching; or, where presses cannot be seen (XWayland),
        the island lost the keyboard. */
    void pressedOutside();
    /** Another window became active or the current desktop changed. */
    void foregroundChanged();
    /** The primary screen, its geometry or its available geometry changed. */
    void screenChanged();
};

} // namespace quillmark
