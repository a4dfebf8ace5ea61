#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QWindow;

namespace quillmark {

/**
 * The desktop's launch feedback on X11 (XDG startup notification): a launcher hands the program it
 * starts an id (DESKTOP_STARTUP_ID), shows a busy cursor or a spinning entry until the program says
 * "remove" with that id, and lets the window that carries the id (_NET_STARTUP_ID) take the focus.
 * In a Wayland session this is XWayland's; Mutter also ends an activation token
 * (XDG_ACTIVATION_TOKEN) that is sent this way.
 */
namespace X11StartupNotification {

/** The id in text that came from outside (a launch, another process): printable ASCII without
    blanks, at most 255 bytes, as launchers make them; none for anything else. */
[[nodiscard]] std::optional<QByteArray> parseId(const QString &text);

/** The "remove" message for id, as it is sent (quoted, with its terminating zero byte). */
[[nodiscard]] QByteArray removeMessage(const QByteArray &id);

/** Puts id on window (_NET_STARTUP_ID) before it is raised, so the window manager lets the launch
    give it the keyboard. Does nothing off X11. */
void tagWindow(QWindow &window, const QByteArray &id);

/** Tells the desktop the launch with this id is complete ("remove"), so its feedback stops. False
    when there is no X display. */
bool complete(const QByteArray &id);

} // namespace X11StartupNotification

} // namespace quillmark
