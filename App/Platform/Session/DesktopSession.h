#pragma once

#include <QDBusConnection>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillmark {

/**
 * What kind of graphical session Quillmark runs in, from every fact the session offers, so that
 * the desktop services (front window, idle time) are watched through what can see them.
 *
 * A Wayland session is told by any of: the X display being XWayland (which sees only XWayland
 * clients, whatever the environment says), logind's Type for our session, XDG_SESSION_TYPE,
 * WAYLAND_DISPLAY. logind's "x11" outweighs the variables, which a terminal may have inherited
 * from a nested compositor.
 */
struct DesktopSession {
    enum class Kind { x11, wayland };
    /** The desktop's family, from XDG_CURRENT_DESKTOP: which compositor-specific services to try
        first. "other" covers the wlroots compositors (Sway, labwc, Wayfire, Hyprland) and any
        compositor we know nothing of. */
    enum class Desktop { gnome, kde, other };

    /** XDG_SESSION_TYPE. */
    QString sessionTypeVariable;
    /** WAYLAND_DISPLAY. */
    QString waylandDisplayVariable;
    /** XDG_CURRENT_DESKTOP, split at ":" ("ubuntu:GNOME" names two). */
    QStringList currentDesktops;
    /** The Type of our logind session ("x11", "wayland", "tty"); empty when logind did not tell. */
    QString logindType;
    /** The X display ($DISPLAY) is served by XWayland. */
    bool xDisplayIsXWayland = false;
    /** Our logind session's object path, as read() found it; none when read() did not ask, empty
        when logind did not tell. The lock watch takes it instead of asking logind again. */
    std::optional<QString> logindSessionPath = std::nullopt;

    /** Reads the facts of the running session: the environment, logind on systemBus (one short
        call at most), and the X display. Blocks for a few milliseconds; call it once at start. */
    [[nodiscard]] static DesktopSession read(QDBusConnection systemBus = QDBusConnection::systemBus());

    [[nodiscard]] Kind kind() const;
    [[nodiscard]] bool isWayland() const { return kind() == Kind::wayland; }
    [[nodiscard]] Desktop desktop() const;
    /** Whether the island, a window no window manager manages, can take the keyboard from the
        app in front, so that its planner's fields get typed keys. In a Wayland session it is an
        XWayland window, and only Mutter hands it the keyboard from a native Wayland window; KWin
        5.27 and Sway keep the keyboard where it is, and other compositors are not known to. */
    [[nodiscard]] bool islandTakesKeyboard() const;

    bool operator==(const DesktopSession &) const = default;
};

} // namespace quillmark
