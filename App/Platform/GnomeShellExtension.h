#pragma once

#include <QDBusConnection>
#include <QString>

#include <functional>
#include <optional>

class QObject;

namespace quillmark {

/**
 * Quillmark's GNOME Shell extension, which reports the focused window of every application
 * (ShellExtensionFrontmostAppMonitor): its files, and putting them into the user's extensions
 * folder. It is written for GNOME 43 and 44's extension format and, for GNOME 45 and later,
 * assembled into an ES module from the same reporter.
 */
namespace GnomeShellExtension {

inline constexpr const char *uuid = "focus-reporter@quillmark.app";

enum class Format { legacy, module };

/** The extension format a GNOME Shell of this major version loads; none before GNOME 43. */
[[nodiscard]] std::optional<Format> formatFor(int shellMajorVersion);

/** The major version of the running GNOME Shell (org.gnome.Shell's ShellVersion, "43.9" is 43);
    none when no Shell answers within timeoutMs. */
[[nodiscard]] std::optional<int> runningShellMajorVersion(QDBusConnection sessionBus, int timeoutMs);

/** $XDG_DATA_HOME/gnome-shell/extensions/<uuid>. */
[[nodiscard]] QString installFolder();

/** Its metadata.json is in installFolder(). */
[[nodiscard]] bool isInstalled();

[[nodiscard]] QByteArray metadata(Format format);
[[nodiscard]] QByteArray script(Format format);

/** Writes metadata.json and extension.js into installFolder(), replacing an earlier version;
    the error in words for the user when a file could not be written. */
[[nodiscard]] std::optional<QString> writeFiles(Format format);

/** Adds the extension to GNOME's enabled extensions (gnome-extensions enable), without waiting;
    done receives none, or the error in words for the user. A running GNOME Shell loads a newly
    installed extension only at the next login. context ends the wait when it goes. */
void enable(QObject *context, std::function<void(std::optional<QString> error)> done);

} // namespace GnomeShellExtension

} // namespace quillmark
