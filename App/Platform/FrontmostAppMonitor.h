#pragma once

#include "App/Platform/AppIdentity.h"

#include <QObject>

#include <optional>

namespace quillmark {

/**
 * Watches which application is in front of the user.
 *
 * Lives on the main thread and watches from construction on; there is nothing to start.
 * Quillmark's own windows are not activity: while one of them is active, current() keeps the
 * application that was in front before it, and no change is signalled.
 */
class FrontmostAppMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /** False where the front window cannot be known (no X display, a window manager without
        _NET_ACTIVE_WINDOW, a Wayland session where X only sees XWayland clients). Then current()
        is always none and nothing is signalled; tracking must say so instead of recording. */
    [[nodiscard]] virtual bool isAvailable() const = 0;

    /** Why the front window cannot be known here, in words for the user, with what would let
        Quillmark see it; only meaningful while isAvailable() is false. */
    [[nodiscard]] virtual QString unavailableReason() const
    {
        return tr("Quillmark cannot see which window is in front on this desktop, so it records nothing.");
    }

    /** The application of the active window; none when no window is active or the desktop is. */
    [[nodiscard]] virtual std::optional<AppIdentity> current() const = 0;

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
};

} // namespace quillmark
