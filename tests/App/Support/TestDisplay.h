#pragma once

#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/ScopedEnvironment.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace quillmark::testsupport {

/**
 * A private X display for one test process: Xvfb on a display number the server picks itself
 * (-displayfd, so parallel tests never collide) and, unless asked otherwise, openbox as window
 * manager. While started, DISPLAY points at it and the session looks like X11 (XDG_SESSION_TYPE
 * is "x11", WAYLAND_DISPLAY is unset) for this process and the programs it starts; stop() or the
 * destructor stops exactly the processes it started and restores those variables.
 *
 *     TestDisplay display;
 *     ASSERT_TRUE(display.start()) << display.errorString().toStdString();
 *     ASSERT_TRUE(display.xdotool({"mousemove", "10", "10"}));
 */
class TestDisplay
{
public:
    enum class WindowManager { openbox, none };

    TestDisplay() = default;
    ~TestDisplay();
    TestDisplay(const TestDisplay &) = delete;
    TestDisplay &operator=(const TestDisplay &) = delete;

    /** Starts the server and waits until the window manager has taken the screen. */
    bool start(WindowManager windowManager = WindowManager::openbox);
    void stop();

    /** ":N" once started. */
    [[nodiscard]] QString displayName() const { return m_displayName; }
    [[nodiscard]] QString errorString() const { return m_error; }

    /** Runs xdotool on this display and waits for it (10 s at most); its standard output, or none
        when it failed. Use "--sync" forms ("windowactivate --sync") to wait for the effect. */
    std::optional<QString> xdotool(const QStringList &arguments) const;
    /** Brings the window with this id forward and waits until the window manager has made it active. */
    bool activate(const QString &windowId) const;
    /** The window manager's process, for a test that stops it to play a slow one; 0 when none. */
    [[nodiscard]] qint64 windowManagerPid() const { return m_windowManager.pid(); }

private:
    bool fail(const QString &error);
    bool waitForWindowManager();

    ChildProcess m_server;
    ChildProcess m_windowManager;
    QTemporaryDir m_home;
    std::optional<ScopedEnvironment> m_environment;
    QString m_displayName;
    QString m_error;
};

} // namespace quillmark::testsupport
