#include "tests/App/Wayland/KWinSession.h"

#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/Waits.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSinglePointEvent>
#include <QWindow>

#include <algorithm>

#include <sys/stat.h>

namespace quillmark::testsupport {

namespace {

const QString socketName = QStringLiteral("wayland-quillmark-test");

/** Answers the scripts of runScript() when they are done. */
class ScriptDone : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.quillmark.TestKWin")

public:
    int lastDone = 0;
    QString result;

public Q_SLOTS:
    Q_SCRIPTABLE void Done(const QString &number, const QString &scriptResult)
    {
        lastDone = number.toInt();
        result = scriptResult;
    }
};

/** What this process's windows see of the pointer at one global point, as Qt delivers it, from
    its creation on. */
class PointerWatch : public QObject
{
public:
    explicit PointerWatch(QPoint global)
        : m_global(global)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PointerWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    PointerWatch(const PointerWatch &) = delete;
    PointerWatch &operator=(const PointerWatch &) = delete;

    /** Whether a window of this process is there to see it (none: another program's window). */
    [[nodiscard]] bool isOverOwnWindow() const
    {
        const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
        return std::any_of(windows.cbegin(), windows.cend(),
                           [this](const QWindow *window) { return window->isVisible() && window->geometry().contains(m_global); });
    }
    /** Whether the pointer's last move or entry seen was to the point. */
    [[nodiscard]] bool hasArrived() const { return m_arrived; }
    /** Whether a press at the point was seen. */
    [[nodiscard]] bool hasPressed() const { return m_pressed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWindowType())
            return false;
        const auto at = [&] { return static_cast<QSinglePointEvent *>(event)->globalPosition().toPoint() == m_global; };
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            m_arrived = at();
            break;
        case QEvent::MouseButtonPress:
            m_pressed = m_pressed || at();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPoint m_global;
    bool m_arrived = false;
    bool m_pressed = false;
};

} // namespace

KWinSession::~KWinSession()
{
    stop();
}

bool KWinSession::fail(const QString &error)
{
    m_error = error;
    stop();
    return false;
}

bool KWinSession::start(TestBus &sessionBus)
{
    m_pointer.reset(); // a new KWin puts the pointer where it likes
    if (!m_dir.isValid())
        return fail(QStringLiteral("cannot make a folder for KWin"));
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    const QString home = m_dir.filePath(QStringLiteral("home"));
    if (!QDir().mkpath(runtime) || ::chmod(QFile::encodeName(runtime).constData(), 0700) != 0 || !QDir().mkpath(home))
        return fail(QStringLiteral("cannot make KWin's runtime folder"));
    // XWayland puts its socket there; a machine without any X server yet may lack it.
    const QByteArray xSockets = "/tmp/.X11-unix";
    if (!QDir(QString::fromLatin1(xSockets)).exists()
        && (!QDir().mkpath(QString::fromLatin1(xSockets)) || ::chmod(xSockets.constData(), 01777) != 0))
        return fail(QStringLiteral("cannot make /tmp/.X11-unix for XWayland"));

    // Debian gives kwin_wayland a file capability (cap_sys_resource); where that capability is not
    // in the bounding set, as in containers, the kernel refuses to run it. A copy has none.
    const QString kwin = m_dir.filePath(QStringLiteral("kwin_wayland"));
    QFile::remove(kwin); // from an earlier start
    if (!QFile::copy(QStringLiteral("/usr/bin/kwin_wayland"), kwin))
        return fail(QStringLiteral("cannot copy /usr/bin/kwin_wayland (is kwin-wayland installed?)"));

    // KWin starts this once XWayland runs, with DISPLAY set to it.
    const QString displayFile = m_dir.filePath(QStringLiteral("display"));
    QFile::remove(displayFile); // an earlier KWin's XWayland
    const QString reporter = m_dir.filePath(QStringLiteral("report-display"));
    QFile script(reporter);
    if (!script.open(QIODevice::WriteOnly)
        || script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$DISPLAY\" > '%1.new' && mv '%1.new' '%1'\n")
                            .arg(displayFile)
                            .toLocal8Bit())
               < 0)
        return fail(QStringLiteral("cannot write %1").arg(reporter));
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus.address());
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    // Lets the test's input helper use KWin's fake input, which is otherwise for Plasma's own.
    environment.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
    // KWin's own chatter would bury the test's; window decorations are its loudest part.
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*=false"));
    QDir().mkpath(home + QStringLiteral("/config"));
    QFile kwinrc(home + QStringLiteral("/config/kwinrc"));
    if (!kwinrc.open(QIODevice::WriteOnly) || kwinrc.write("[org.kde.kdecoration2]\nNoPlugin=true\n") < 0)
        return fail(QStringLiteral("cannot write KWin's configuration"));
    kwinrc.close();
    if (!m_kwin.start(kwin,
                      {"--virtual", "--xwayland", "--socket", socketName, "--width", "1280", "--height", "800",
                       reporter},
                      environment, ChildProcess::Output::forward))
        return fail(m_kwin.errorString());
    if (!sessionBus.waitForService(QStringLiteral("org.kde.KWin")))
        return fail(QStringLiteral("KWin did not come onto the session bus"));
    if (!waitFor([&] { return QFile::exists(displayFile) || !m_kwin.isRunning(); }, programStartMs)
        || !m_kwin.isRunning())
        return fail(QStringLiteral("KWin did not start XWayland"));
    QFile display(displayFile);
    const QString displayName = display.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(display.readAll()).trimmed()
                                                                   : QString();
    if (displayName.isEmpty())
        return fail(QStringLiteral("KWin did not say which display XWayland has"));

    m_busAddress = sessionBus.address();
    m_client = environment;
    m_client.remove(QStringLiteral("QT_LOGGING_RULES"));
    m_client.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName);
    m_client.insert(QStringLiteral("DISPLAY"), displayName);
    m_client.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    m_client.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
    if (!m_input.start(QStringLiteral(QUILLMARK_TEST_KWIN_INPUT), {}, m_client) || m_input.readLine(programStartMs) != QStringLiteral("ready"))
        return fail(QStringLiteral("KWin gave the test no input device"));

    m_environment.emplace();
    for (const char *name : {"WAYLAND_DISPLAY", "DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP",
                             "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"})
        m_environment->set(name, m_client.value(QString::fromLatin1(name)).toLocal8Bit());
    return true;
}

void KWinSession::stop()
{
    m_environment.reset();
    m_input.stop();
    m_kwin.stop();
}

QDBusMessage KWinSession::callScripting(const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                                                          QStringLiteral("org.kde.kwin.Scripting"), method);
    message.setArguments(arguments);
    return QDBusConnection::connectToBus(m_busAddress, connectionName()).call(message, QDBus::Block, generousWaitMs);
}

QString KWinSession::connectionName() const
{
    return QStringLiteral("quillmark-testkwin-") + m_busAddress;
}

bool KWinSession::loadScript(const QString &source, const QString &name)
{
    const QString path = m_dir.filePath(name + QStringLiteral(".js"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(source.toUtf8()) < 0)
        return false;
    file.close();
    const QDBusReply<int> id = callScripting(QStringLiteral("loadScript"), {path, name});
    return id.isValid() && id.value() >= 0;
}

bool KWinSession::unloadScript(const QString &name)
{
    const QDBusReply<bool> unloaded = callScripting(QStringLiteral("unloadScript"), {name});
    return unloaded.isValid() && unloaded.value();
}

std::optional<QString> KWinSession::runScript(const QString &source)
{
    const int number = ++m_scripts;
    QDBusConnection bus = QDBusConnection::connectToBus(m_busAddress, connectionName());
    ScriptDone done;
    if (!bus.registerObject(QStringLiteral("/TestKWin"), &done, QDBusConnection::ExportScriptableSlots))
        return std::nullopt;
    const QString name = QStringLiteral("quillmark-test-%1").arg(number);
    const bool loaded =
        loadScript(source + QStringLiteral("\ncallDBus(\"%1\", \"/TestKWin\", \"app.quillmark.TestKWin\", \"Done\", \"%2\",\n"
                                           "typeof result === \"undefined\" ? \"\" : String(result));\n")
                                .arg(bus.baseService())
                                .arg(number),
                   name);
    std::optional<QString> result;
    // Started, not run at /Scripting/Script<id>: KWin numbers a script by how many it holds, so
    // that number may be another script's that is still loaded.
    if (loaded && callScripting(QStringLiteral("start"), {}).type() == QDBusMessage::ReplyMessage
        && waitFor([&] { return done.lastDone == number; }))
        result = done.result;
    if (loaded)
        unloadScript(name);
    bus.unregisterObject(QStringLiteral("/TestKWin"));
    QDBusConnection::disconnectFromBus(connectionName());
    return result;
}

bool KWinSession::input(const QString &command)
{
    return m_input.write(command + u'\n') && m_input.readLine(generousWaitMs) == QStringLiteral("done");
}

bool KWinSession::pressKey(int code)
{
    return input(QStringLiteral("key %1").arg(code));
}

bool KWinSession::click(QPoint global)
{
    PointerWatch watch(global);
    const bool moves = global != m_pointer;
    if (moves && !input(QStringLiteral("move %1 %2").arg(global.x()).arg(global.y())))
        return false;
    m_pointer = global;
    // As a hand makes it: a MouseArea takes no press in the instant the pointer enters its window,
    // so a window of this process sees the pointer there before the press, and the press before
    // the release. Another program's window is left to the caller, who checks what it received.
    const bool own = watch.isOverOwnWindow();
    if (own && moves && !waitFor([&] { return watch.hasArrived(); }))
        return fail(QStringLiteral("the window at %1,%2 never saw the pointer there").arg(global.x()).arg(global.y()));
    if (!input(QStringLiteral("press")))
        return false;
    if (own && !waitFor([&] { return watch.hasPressed(); }))
        return fail(QStringLiteral("the window at %1,%2 never saw the press").arg(global.x()).arg(global.y()));
    return input(QStringLiteral("release"));
}

bool KWinSession::activateWindowOf(qint64 pid)
{
    return runScript(QStringLiteral(R"(
        var result = "none";
        const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
        for (const window of windows) {
            if (window.pid === %1) {
                if (workspace.activeWindow !== undefined)
                    workspace.activeWindow = window;
                else
                    workspace.activeClient = window;
                result = "activated";
                break;
            }
        }
    )")
                         .arg(pid))
           == QStringLiteral("activated");
}

} // namespace quillmark::testsupport

#include "KWinSession.moc"
