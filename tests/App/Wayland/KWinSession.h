#pragma once

#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/ScopedEnvironment.h"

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

    /** Starts KWin and waits until it serves the bus and XWayland runs. */
    bool start(TestBus &sessionBus);
    void stop();

    [[nodiscard]] QString errorString() const { return m_error; }
    /** The environment of a program started in the session. */
    [[nodiscard]] QProcessEnvironment clientEnvironment() const { return m_client; }

    /** Runs a one-shot KWin script (JavaScript with KWin's `workspace`) and waits until KWin ran
        it. Gives the text of the script's global `result` (empty when unset), or none when KWin
        did not run it. */
    std::optional<QString> runScript(const QString &source);
    /** Asks KWin to activate the window of process pid (its first, when it has several); false
        when KWin knows no window of that process. */
    bool activateWindowOf(qint64 pid);

private:
    bool fail(const QString &error);

    QTemporaryDir m_dir;
    ChildProcess m_kwin;
    std::optional<ScopedEnvironment> m_environment;
    QProcessEnvironment m_client;
    QString m_busAddress;
    int m_scripts = 0;
    QString m_error;
};

} // namespace quillmark::testsupport
