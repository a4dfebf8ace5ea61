#pragma once

#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/Waits.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace quillmark::testsupport {

/**
 * A headless Sway session of the test's own: sway on its headless backend whose only input device
 * is the test's virtual keyboard, XWayland started at once, in a private runtime folder. Sway
 * refuses to run as root, so under root it runs as nobody (setpriv) and the runtime folder is given
 * to that user; the test reaches the session's sockets all the same, and XWayland lets root in
 * (xhost) as it lets its user in. Apps are started inside the session (swaymsg exec), so they are
 * sway's children and end with it. The destructor stops sway.
 */
class SwaySession
{
public:
    SwaySession() = default;
    SwaySession(const SwaySession &) = delete;
    SwaySession &operator=(const SwaySession &) = delete;

    /** Starts sway and waits until it answers and its X display is up. */
    bool start();
    [[nodiscard]] QString errorString() const { return m_error; }

    /** The Wayland display's name in runtimeDir() ("wayland-1"). */
    [[nodiscard]] QString waylandDisplay() const { return m_waylandDisplay; }
    /** XWayland's display (":2"). */
    [[nodiscard]] QString xDisplay() const { return m_xDisplay; }
    [[nodiscard]] QString runtimeDir() const { return m_runtime.path(); }

    /** What a program of the test's own needs to join the session as a client of it: the
        runtime folder, both displays, the session's type and desktop. */
    [[nodiscard]] QProcessEnvironment clientEnvironment() const;

    /** Runs swaymsg with arguments; its reply, or none when sway refused. */
    std::optional<QString> message(const QStringList &arguments) const;
    /** Starts a shell command inside the session. */
    bool exec(const QString &command) const;
    /** A program of the build as the session's user can start it: under root a copy in the
        runtime folder (nobody cannot enter a checkout in root's home, where a newcomer working as
        root clones it); otherwise the program itself. Empty when it cannot be copied. */
    [[nodiscard]] QString sessionProgram(const QString &program) const;
    /** Focuses the window matching criteria ("app_id=foot", "class=XTerm"), waiting for it to
        exist first; false when none appears within timeoutMs. */
    bool focus(const QString &criteria, int timeoutMs = programStartMs) const;
    /** One key press and release (an evdev code: 42 is left Shift) from the session's virtual
        keyboard, held open from the start as a real one is: input from the user, as the compositor
        sees it. */
    bool pressKey(int code = 42);

private:
    bool fail(const QString &error);

    QTemporaryDir m_runtime;
    ChildProcess m_sway;
    ChildProcess m_keyboard;
    QString m_ipcSocket;
    QString m_waylandDisplay;
    QString m_xDisplay;
    QString m_error;
};

} // namespace quillmark::testsupport
