#pragma once

#include "FocusKit/Storage/Files/XdgBaseDirectories.h"

#include <QString>
#include <QStringList>

namespace quillmark {

/**
 * Starting Quillmark when the user logs in, through an XDG autostart entry
 * ("quillmark.desktop" in $XDG_CONFIG_HOME/autostart).
 *
 * The entry in the user's folder shadows one of the same name in a system folder
 * ($XDG_CONFIG_DIRS/autostart), so switching off writes a hidden entry when a system one exists
 * and removes ours otherwise.
 */
class LaunchAtLogin
{
public:
    static constexpr const char *entryName = "quillmark.desktop";

    /** program: the absolute path of the executable to start. dirs: the autostart folders, the
        user's first. */
    explicit LaunchAtLogin(QString program, QStringList dirs = focuskit::XdgBaseDirectories::autostartDirs());

    /** Whether the entry that applies (the user's, else a system one) starts Quillmark: it exists
        and is not hidden. Read afresh on every call. */
    [[nodiscard]] bool isEnabled() const;

    /** Registers (true) or unregisters (false). A failure is logged as one line,
        "LaunchAtLogin error: " and the reason, and goes no further: callers read isEnabled()
        afterwards to learn the outcome. Never throws. */
    void setLaunchAtLogin(bool on);

private:
    [[nodiscard]] QString userEntryPath() const;
    [[nodiscard]] bool systemEntryExists() const;
    void write(const QByteArray &text);

    QString m_program;
    QStringList m_dirs;
};

} // namespace quillmark
