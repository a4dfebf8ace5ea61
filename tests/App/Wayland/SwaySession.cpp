#include "tests/App/Wayland/SwaySession.h"

#include "App/Platform/X11/XcbConnection.h"
#include "tests/App/Support/Waits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace quillmark::testsupport {

namespace {

// nobody and nogroup on Debian
constexpr uid_t sessionUid = 65534;
constexpr gid_t sessionGid = 65534;

const char *swayConfig = R"(# headless test session
xwayland force
output HEADLESS-1 resolution 1280x800
)";

} // namespace

bool SwaySession::fail(const QString &error)
{
    m_error = error;
    m_keyboard.stop();
    m_sway.stop();
    return false;
}

bool SwaySession::start()
{
    if (!m_runtime.isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString config = m_runtime.filePath(QStringLiteral("sway.config"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(swayConfig) < 0)
        return fail(QStringLiteral("cannot write %1").arg(config));
    file.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"WAYLAND_DISPLAY", "DISPLAY", "SWAYSOCK", "DBUS_SESSION_BUS_ADDRESS"})
        environment.remove(QString::fromLatin1(name));
    // Sway's children start in its folder (foot takes it from PWD): under root they are nobody's,
    // and nobody cannot enter a checkout in root's home, where a newcomer working as root clones it.
    environment.insert(QStringLiteral("PWD"), m_runtime.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("HOME"), m_runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_runtime.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    // A terminal runs $SHELL, else the user's login shell, which is nologin for nobody.
    environment.insert(QStringLiteral("SHELL"), QStringLiteral("/bin/sh"));

    QString program = QStringLiteral("sway");
    QStringList arguments{QStringLiteral("--config"), config};
    if (geteuid() == 0) {
        if (::chown(QFile::encodeName(m_runtime.path()).constData(), sessionUid, sessionGid) != 0)
            return fail(QStringLiteral("cannot give %1 to nobody").arg(m_runtime.path()));
        arguments.prepend(program);
        arguments = QStringList{QStringLiteral("--reuid=%1").arg(sessionUid), QStringLiteral("--regid=%1").arg(sessionGid),
                                QStringLiteral("--clear-groups")} + arguments;
        program = QStringLiteral("setpriv");
    }
    m_sway.setWorkingDirectory(m_runtime.path());
    if (!m_sway.start(program, arguments, environment, ChildProcess::Output::forward))
        return fail(m_sway.errorString());

    // Sway's sockets appear in the runtime folder once it listens.
    const QDir runtime(m_runtime.path());
    const bool listening = waitFor(
        [&] {
            const QStringList ipc = runtime.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
            const QStringList wayland = runtime.entryList({QStringLiteral("wayland-*")}, QDir::System);
            if (ipc.isEmpty() || wayland.isEmpty() || !m_sway.isRunning())
                return false;
            m_ipcSocket = runtime.filePath(ipc.constFirst());
            m_waylandDisplay = wayland.constFirst();
            return message({QStringLiteral("-t"), QStringLiteral("get_version")}).has_value();
        },
        programStartMs);
    if (!listening)
        return fail(QStringLiteral("sway did not start"));

    // XWayland's display is only told to sway's children.
    const QString displayFile = runtime.filePath(QStringLiteral("x-display"));
    if (!exec(QStringLiteral("echo \"$DISPLAY\" > %1").arg(displayFile)))
        return fail(QStringLiteral("swaymsg exec failed"));
    const bool hasX = waitFor(
        [&] {
            QFile display(displayFile);
            if (!display.open(QIODevice::ReadOnly))
                return false;
            m_xDisplay = QString::fromLocal8Bit(display.readAll()).trimmed();
            return !m_xDisplay.isEmpty();
        },
        programStartMs);
    if (!hasX)
        return fail(QStringLiteral("sway told no X display"));
    // XWayland serves only the user who started it: let the test in as that user's programs are.
    if (geteuid() == 0 && !exec(QStringLiteral("xhost +si:localuser:root")))
        return fail(QStringLiteral("swaymsg exec failed"));
    if (!waitFor([&] { return XcbConnection(m_xDisplay.toLocal8Bit()).isOpen(); }, programStartMs))
        return fail(QStringLiteral("XWayland on %1 did not let the test in").arg(m_xDisplay));
    if (!m_keyboard.start(QStringLiteral(QUILLMARK_TEST_VIRTUAL_KEYBOARD), {}, clientEnvironment())
        || m_keyboard.readLine(programStartMs) != QStringLiteral("ready"))
        return fail(QStringLiteral("sway gave the test no virtual keyboard"));
    return true;
}

QProcessEnvironment SwaySession::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_waylandDisplay);
    environment.insert(QStringLiteral("DISPLAY"), m_xDisplay);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("sway"));
    environment.insert(QStringLiteral("SWAYSOCK"), m_ipcSocket);
    return environment;
}

std::optional<QString> SwaySession::message(const QStringList &arguments) const
{
    return runProgram(QStringLiteral("swaymsg"), QStringList{QStringLiteral("--socket"), m_ipcSocket} + arguments);
}

bool SwaySession::exec(const QString &command) const
{
    return message({QStringLiteral("exec"), command}).has_value();
}

QString SwaySession::sessionProgram(const QString &program) const
{
    if (geteuid() != 0)
        return program;
    const QString copy = m_runtime.filePath(QFileInfo(program).fileName());
    if (!QFile::exists(copy) && !QFile::copy(program, copy))
        return {};
    return copy;
}

bool SwaySession::focus(const QString &criteria, int timeoutMs) const
{
    // swaymsg fails while no window matches.
    return waitFor([&] { return message({u'[' + criteria + u']', QStringLiteral("focus")}).has_value(); },
                           timeoutMs);
}

bool SwaySession::pressKey(int code)
{
    return m_keyboard.write(QStringLiteral("key %1\n").arg(code)) && m_keyboard.readLine(generousWaitMs) == QStringLiteral("done");
}

} // namespace quillmark::testsupport
