#pragma once

#include "App/Platform/AppIdentity.h"

#include <QObject>
#include <QTimer>

#include <optional>

namespace quillmark {

/**
 * Watches which application is in front of the user.
 *
 * Lives on the main thread and watches from construction on; there is nothing to start.
 * Quillmark's own windows are not activity: while one of them is active, current() keeps the
 * application that was in front before it, and no change is signalled.
 *
 * A monitor reports through setFront(), which alone stores the application and signals a change,
 * and through setAvailable() (or availabilityChanged() where it computes isAvailable()).
 */
class FrontmostAppMonitor : public QObject
{
    Q_OBJECT

public:
    explicit FrontmostAppMonitor(QObject *parent = nullptr);

    /** False where the front window cannot be known (no X display, a window manager without
        _NET_ACTIVE_WINDOW, a Wayland session where X only sees XWayland clients). Then current()
        is always none and nothing is signalled; tracking must say so instead of recording. */
    [[nodiscard]] virtual bool isAvailable() const { return m_available; }

    /** Why the front window cannot be known here, in words for the user, with what would let
        Quillmark see it; only meaningful while isAvailable() is false. */
    [[nodiscard]] virtual QString unavailableReason() const
    {
        return tr("Quillmark cannot see which window is in front on this desktop, so it records nothing.");
    }

    /** The application of the active window; none when no window is active or the desktop is. */
    [[nodiscard]] virtual std::optional<AppIdentity> current() const { return m_front; }

    /** Which applications this monitor cannot name, in words for the user (time in them is
        recorded without an app); empty when it sees every window. Asked afresh each time. */
    [[nodiscard]] virtual QString blindSpots() const { return {}; }

    /** An application this monitor could not name has been in front since it started, or it
        cannot see at all. */
    [[nodiscard]] virtual bool hasMissedAnApp() const { return false; }

Q_SIGNALS:
    /** Emitted when the application in front changes (isSameApp() is false), with the new
        current(). Focus moving between windows of one application signals nothing, even when
        they belong to different processes; current() then carries the new pid all the same. */
    void frontmostAppChanged(const std::optional<quillmark::AppIdentity> &app);

    /** Emitted when isAvailable() turns (KWin loses or loads the script again, the Shell extension
        starts reporting), so that nobody needs to poll it. */
    void availabilityChanged(bool available);

protected:
    /** Stores app as the one in front, and signals when it is another application than the one
        before (a window of the same application only updates the pid). Drops a pending "no
        window" (awaitNone). */
    void setFront(const std::optional<AppIdentity> &app);

    /** No window is in front: forgets the application once that has lasted the settle time
        (setNoneSettleMs), unless a window is reported first or keepsFrontWithoutWindow() then
        says the keyboard is still in one of ours. A moment without a window between two is no
        change. */
    void awaitNone();

    /** A window is in front whose application is not reported (one of Quillmark's own, or one
        still being looked up): the application before it stays, and a pending "no window" is
        dropped. */
    void holdFront();

    void setNoneSettleMs(int ms) { m_noneTimer.setInterval(ms); }

    /** Asked when "no window" has lasted: true keeps the application in front. */
    [[nodiscard]] virtual bool keepsFrontWithoutWindow() const { return false; }

    /** For monitors that keep their availability here: stores it, and signals when it turned. */
    void setAvailable(bool available);

private:
    void settleNone();

    std::optional<AppIdentity> m_front;
    bool m_available = false;
    QTimer m_noneTimer;
};

} // namespace quillmark
