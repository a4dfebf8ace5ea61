#pragma once

#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/ScopedEnvironment.h"

#include <QDBusMessage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace quillmark::testsupport {

class TestBus;

/**
 * A headless KDE Plasma Wayland session for one test process: kwin_wayland on a virtual output
 * with XWayland, its own Wayland socket and runtime folder, serving org.kde.KWin on a TestBus that
 * stands for the session bus. While started, this process's environment is that of an
 * application in the session (WAYLAND_DISPLAY, DISPLAY of XWayland, XDG_SESSION_TYPE=wayland,
 * XDG_CURRENT_DESKTOP=KDE, XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS); stop() or the destructor
 * stops KWin (and with it XWayland) and restores it.
 *
 *     TestBus session;
 *     ASSERT_TRUE(session.start());
 *     KWinSession kwin;
 *     ASSERT_TRUE(kwin.start(session)) << kwin.errorString().toStdString();
 */
class KWinSession
{
public:
    KWinSession() = default;
    ~KWinSession();
    KWinSession(const KWinSession &) = delete;
    KWinSession &operator=(const KWinSession &) = delete;

    /** Starts KWin and waits until it serves the bus and XWayland runs; after stop(), a new KWin
        on the same socket, as when KWin starts again. */
    bool start(TestBus &sessionBus);
    void stop();

    [[nodiscard]] QString errorString() const { return m_error; }
    /** The environment of a program started in the session. */
    [[nodiscard]] QProcessEnvironment clientEnvironment() const { return m_client; }

    /** Runs a one-shot KWin script (JavaScript with KWin's `workspace`) and waits until KWin ran
        it. Gives the text of the script's global `result` (empty when unset), or none when KWin
        did not run it. */
    std::optional<QString> runScript(const QString &source);
    /** Loads a script under name that stays loaded (it runs when KWin next starts its scripts);
        false when KWin did not load it. */
    bool loadScript(const QString &source, const QString &name);
    /** Unloads the script of that name; false when KWin had none. */
    bool unloadScript(const QString &name);
    /** A key press and release (evdev code; 42 is left Shift), as from the user's keyboard;
        returns once KWin has handled it. */
    bool pressKey(int code = 42);
    /** A left click at global (logical pixels), as from the user's mouse; returns once KWin has
        handled it. Over a window of this process, the press waits until that window saw the
        pointer there, and the release until it saw the press; false (errorString) when it never
        did. */
    bool click(QPoint global);

    /** Asks KWin to activate the window of process pid (its first, when it has several); false
        when KWin knows no window of that process. */
    bool activateWindowOf(qint64 pid);

private:
    bool fail(const QString &error);
    bool input(const QString &command);
    QDBusMessage callScripting(const QString &method, const QVariantList &arguments);
    [[nodiscard]] QString connectionName() const;

    QTemporaryDir m_dir;
    ChildProcess m_kwin;
    // KWin's fake input device, the session's only keyboard and pointer.
    ChildProcess m_input;
    std::optional<ScopedEnvironment> m_environment;
    QProcessEnvironment m_client;
    QString m_busAddress;
    int m_scripts = 0;
    // where the last click moved the pointer
    std::optional<QPoint> m_pointer;
    QString m_error;
};

} // namespace quillmark::testsupport
