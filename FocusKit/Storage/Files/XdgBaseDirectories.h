#pragma once

#include <QString>
#include <QStringList>

/** The XDG base directories, read from the environment on every call. As the base-directory rules
    ask, a relative path in any of the variables is ignored: an unset, empty or relative home falls
    back to its default, and relative entries of a list are skipped. Paths come back cleaned
    (no trailing "/"). The one reader of these variables, for the database location and the
    application's desktop files alike. */
namespace focuskit::XdgBaseDirectories {

/** $XDG_DATA_HOME, else "~/.local/share". */
[[nodiscard]] QString dataHome();
/** $XDG_CONFIG_HOME, else "~/.config". */
[[nodiscard]] QString configHome();
/** $XDG_DATA_DIRS, most important first; "/usr/local/share:/usr/share" when unset or empty. */
[[nodiscard]] QStringList dataDirs();
/** $XDG_CONFIG_DIRS, most important first; "/etc/xdg" when unset or empty. */
[[nodiscard]] QStringList configDirs();
/** The autostart folders: configHome(), then each of configDirs(), with "/autostart" appended;
    no folder twice. */
[[nodiscard]] QStringList autostartDirs();

} // namespace focuskit::XdgBaseDirectories
