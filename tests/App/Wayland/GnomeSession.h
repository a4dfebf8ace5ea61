#pragma once

#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/Waits.h"

#include <QDBusConnection>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace quillmark::testsupport {

/**
 * A headless GNOME Shell session of the test's own: gnome-shell --headless --wayland with a
 * virtual monitor, XWayland on demand, private system and session buses, the accessibility bus
 * launcher, and a home folder whose GSettings live in a key file (no dconf). A small control
 * extension of the test's own puts the Shell into its unsafe mode, so the test drives it through
 * org.gnome.Shell.Eval (focusing windows, a virtual keyboard) with the Shell's `Main` in scope, as
 * its Eval has it on every version. The destructor stops everything.
 */
class GnomeSession
{
public:
    struct Options {
        /** Install Quillmark's focus extension (as the installer writes it for this Shell) and
            enable it. */
        bool withFocusExtension = false;
    };

    GnomeSession() = default;
    GnomeSession(const GnomeSession &) = delete;
    GnomeSession &operator=(const GnomeSession &) = delete;
    ~GnomeSession();

    /** The major version of the installed gnome-shell, read before it runs ("GNOME Shell 43.9"
        is 43). */
    [[nodiscard]] static std::optional<int> installedShellMajorVersion();

    /** Starts the session and waits until the Shell answers Eval, has started up to its desktop
        (the overview hidden), has a keyboard and its X display is up. */
    bool start(const Options &options);
    [[nodiscard]] QString errorString() const { return m_error; }

    /** What a client of the session needs: the runtime folder, the Wayland and X displays, the
        buses, the session's type and desktop, the home folder. */
    [[nodiscard]] QProcessEnvironment clientEnvironment() const;
    [[nodiscard]] QString homePath(const QString &name) const { return m_home.filePath(name); }
    [[nodiscard]] QDBusConnection sessionBus();

    /** Evaluates JavaScript in the Shell; its result as JSON text, or none when it threw. */
    std::optional<QString> eval(const QString &script);
    /** Focuses the first window of process pid, waiting for it to exist (the program may have
        only just started); true once it has the focus (within timeoutMs). */
    bool focusProcess(qint64 pid, int timeoutMs = programStartMs);
    /** The pid of the window with the focus; none when no window has it. */
    std::optional<qint64> focusedPid();
    /** One key press and release of the session's virtual keyboard: input from the user. */
    bool pressKey();
    /** Types text (ASCII letters and digits) on the session's virtual keyboard. */
    bool typeText(const QString &text);
    /** A left click of the session's virtual pointer at global (logical pixels). */
    bool click(QPoint global);
    /** Where the first window of process pid is on the screen; none when it has none. */
    std::optional<QRect> frameOf(qint64 pid);

private:
    bool fail(const QString &error);
    bool sendKeys(const QList<quint32> &keysyms);
    bool writeSettings(const QStringList &extensions);
    bool writeControlExtension(int shellMajorVersion);

    QTemporaryDir m_home;
    TestBus m_system;
    TestBus m_session;
    ChildProcess m_accessibility;
    ChildProcess m_shell;
    QString m_xDisplay;
    QString m_xAuthority;
    QString m_error;
};

} // namespace quillmark::testsupport
