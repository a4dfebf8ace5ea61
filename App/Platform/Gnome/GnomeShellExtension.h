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
 * assembled into an ES module from the same reporter. The files are made for the running Shell's
 * major version: its format, and a metadata.json that lists that version.
 */
namespace GnomeShellExtension {

inline constexpr const char *uuid = "focus-reporter@quillmark.app";

enum class Format { legacy, module };

/** The extension format a GNOME Shell of this major version loads; none before GNOME 43. */
[[nodiscard]] std::optional<Format> formatFor(int shellMajorVersion);

/** Asks the running GNOME Shell for its major version (org.gnome.Shell's ShellVersion, "43.9" is
    43) without waiting; done receives it, or none when no Shell answers within timeoutMs. done is
    not called once context is gone. */
void readRunningShellMajorVersion(QDBusConnection sessionBus, int timeoutMs, QObject *context,
                                  std::function<void(std::optional<int>)> done);

/** $XDG_DATA_HOME/gnome-shell/extensions/<uuid>. */
[[nodiscard]] QString installFolder();

/** The files in installFolder() are those a Shell of this major version loads: their metadata.json
    lists it. Files written for another GNOME (before an upgrade) are not. */
[[nodiscard]] bool isInstalled(int shellMajorVersion);

/** The extension's files for a Shell of this major version; empty when formatFor() has none. */
[[nodiscard]] QByteArray metadata(int shellMajorVersion);
[[nodiscard]] QByteArray script(int shellMajorVersion);

/** Writes metadata.json and extension.js for a Shell of this major version into installFolder(),
    replacing an earlier version; the error in words for the user when formatFor() has none or a
    file could not be written. */
[[nodiscard]] std::optional<QString> writeFiles(int shellMajorVersion);

/** Adds the extension to GNOME's enabled extensions (gnome-extensions enable), without waiting;
    done receives none, or the error in words for the user. A running GNOME Shell loads a newly
    installed extension only at the next login. context ends the wait when it goes. */
void enable(QObject *context, std::function<void(std::optional<QString> error)> done);

} // namespace GnomeShellExtension

} // namespace quillmark
