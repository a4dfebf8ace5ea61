#include "tests/App/Wayland/GnomeSession.h"

#include "App/Platform/Gnome/GnomeShellExtension.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/Waits.h"

#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <sys/stat.h>

namespace quillmark::testsupport {

namespace {

const QString controlUuid = QStringLiteral("quillmark-test-control@quillmark.app");

bool writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

GnomeSession::~GnomeSession()
{
    m_shell.stop();
    m_accessibility.stop();
}

bool GnomeSession::start(const Options &options)
{
    if (!m_home.isValid() || !QDir(m_home.path()).mkpath(QStringLiteral("run"))
        || !QFile::setPermissions(homePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return fail(QStringLiteral("no temporary home"));
    if (!m_system.start())
        return fail(m_system.errorString());
    if (!m_session.start())
        return fail(m_session.errorString());

    // XWayland puts its socket there; Mutter 48 no longer makes a missing folder itself.
    const QByteArray xSockets = "/tmp/.X11-unix";
    if (!QDir(QString::fromLatin1(xSockets)).exists()
        && (!QDir().mkpath(QString::fromLatin1(xSockets)) || ::chmod(xSockets.constData(), 01777) != 0))
        return fail(QStringLiteral("cannot make /tmp/.X11-unix for XWayland"));
    const std::optional<int> version = installedShellMajorVersion();
    if (!version)
        return fail(QStringLiteral("gnome-shell --version told no version"));
    QStringList extensions{controlUuid};
    if (!writeControlExtension(*version))
        return fail(QStringLiteral("cannot write the control extension for GNOME %1").arg(*version));
    if (options.withFocusExtension) {
        // as the installer writes it into the user's data folder
        ScopedEnvironment dataHome;
        dataHome.set("XDG_DATA_HOME", homePath(QStringLiteral("data")).toLocal8Bit());
        if (const std::optional<QString> error = GnomeShellExtension::writeFiles(*version))
            return fail(*error);
        extensions << QString::fromLatin1(GnomeShellExtension::uuid);
    }
    if (!writeSettings(extensions))
        return fail(QStringLiteral("cannot write the settings key file"));

    QProcessEnvironment environment = clientEnvironment();
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    if (!m_accessibility.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")},
                               environment))
        return fail(m_accessibility.errorString());
    if (!m_session.waitForService(QStringLiteral("org.a11y.Bus")))
        return fail(QStringLiteral("the accessibility bus launcher did not come up"));

    // The Shell's many warnings about services a test desktop lacks go to a log file.
    const QString log = homePath(QStringLiteral("gnome-shell.log"));
    if (!m_shell.start(QStringLiteral("/bin/sh"),
                       {QStringLiteral("-c"),
                        QStringLiteral("exec gnome-shell --headless --wayland --virtual-monitor 1280x800 2>\"$0\""), log},
                       environment))
        return fail(m_shell.errorString());
    const auto shellLog = [&log] {
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(4000)) : QString();
    };
    // a Shell that failed ends at once: no need to wait the whole budget for it
    const bool answers = waitFor([this] { return !m_shell.isRunning() || eval(QStringLiteral("true")) == QStringLiteral("true"); },
                                 programStartMs);
    if (!answers || !m_shell.isRunning())
        return fail(QStringLiteral("GNOME Shell did not come up:\n") + shellLog());

    // GNOME starts in the overview, shown by its startup animation. Until that animation ends a
    // pane covers the screen and takes every click but those on override-redirect windows (the
    // island's); an overview hidden before the animation laid it out leaves the animation, and
    // so the pane, waiting for ever. So the overview is hidden once the Shell has started up.
    const bool desktop = waitFor(
        [this] {
            return eval(QStringLiteral("Main.layoutManager._startingUp ? false"
                                       " : (Main.overview.hide(), !Main.overview.visible)"))
                == QStringLiteral("true");
        },
        programStartMs);
    if (!desktop)
        return fail(QStringLiteral("GNOME Shell did not start up to its desktop:\n") + shellLog());

    // A virtual keyboard gives the seat the keyboard GTK waits for before it announces window
    // activation, and a virtual pointer clicks as a user does.
    const std::optional<QString> display = eval(QStringLiteral(
        "const Clutter = imports.gi.Clutter;"
        "const seat = Clutter.get_default_backend().get_default_seat();"
        "global._quillmarkKeyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);"
        "global._quillmarkPointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);"
        "JSON.stringify([imports.gi.GLib.getenv('DISPLAY'), imports.gi.GLib.getenv('XAUTHORITY')])"));
    // a JSON text holding a JSON array of the two
    const QJsonArray x = QJsonDocument::fromJson(
        QJsonDocument::fromJson("[" + display.value_or(QString()).toUtf8() + "]").array().at(0).toString().toUtf8()).array();
    m_xDisplay = x.at(0).toString();
    m_xAuthority = x.at(1).toString();
    if (m_xDisplay.isEmpty())
        return fail(QStringLiteral("GNOME Shell has no X display: ") + display.value_or(QStringLiteral("error")));
    return true;
}

std::optional<int> GnomeSession::installedShellMajorVersion()
{
    QProcess shell;
    shell.start(QStringLiteral("gnome-shell"), {QStringLiteral("--version")});
    if (!shell.waitForFinished(generousWaitMs))
        return std::nullopt;
    const QString version = QString::fromLocal8Bit(shell.readAllStandardOutput()).trimmed().section(u' ', -1);
    bool ok = false;
    const int major = version.section(u'.', 0, 0).toInt(&ok);
    return ok ? std::optional<int>(major) : std::nullopt;
}

QProcessEnvironment GnomeSession::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), homePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), homePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), homePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), homePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_session.address());
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_system.address());
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    environment.remove(QStringLiteral("NO_AT_BRIDGE"));
    if (m_xDisplay.isEmpty()) {
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("XAUTHORITY"));
    } else {
        environment.insert(QStringLiteral("DISPLAY"), m_xDisplay);
        environment.insert(QStringLiteral("XAUTHORITY"), m_xAuthority);
    }
    return environment;
}

QDBusConnection GnomeSession::sessionBus()
{
    return m_session.connection(QStringLiteral("gnome-session-test"));
}

std::optional<QString> GnomeSession::eval(const QString &script)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                                                       QStringLiteral("org.gnome.Shell"), QStringLiteral("Eval"));
    call << script;
    const QDBusMessage reply = sessionBus().call(call, QDBus::Block, generousWaitMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2 || !reply.arguments().at(0).toBool())
        return std::nullopt;
    return reply.arguments().at(1).toString();
}

bool GnomeSession::focusProcess(qint64 pid, int timeoutMs)
{
    const QString activate = QStringLiteral(
        "(() => { const w = global.display.list_all_windows().find(w => w.get_pid() === %1);"
        " if (!w) return false; Main.activateWindow(w); return true; })()").arg(pid);
    return waitFor([&] { return eval(activate) == QStringLiteral("true") && focusedPid() == pid; }, timeoutMs);
}

std::optional<qint64> GnomeSession::focusedPid()
{
    const std::optional<QString> pid =
        eval(QStringLiteral("global.display.focus_window ? global.display.focus_window.get_pid() : -1"));
    if (!pid || *pid == QStringLiteral("-1"))
        return std::nullopt;
    return pid->toLongLong();
}

bool GnomeSession::pressKey()
{
    constexpr quint32 leftShift = 0xffe1;
    return sendKeys({leftShift});
}

bool GnomeSession::typeText(const QString &text)
{
    QList<quint32> keysyms;
    for (const QChar c : text) {
        // the keysym of an ASCII letter or digit is its code
        if (!c.isLetterOrNumber() || c.unicode() > 0x7f)
            return false;
        keysyms << c.unicode();
    }
    return sendKeys(keysyms);
}

bool GnomeSession::sendKeys(const QList<quint32> &keysyms)
{
    QString script = QStringLiteral("const Clutter = imports.gi.Clutter;"
                                    "let now = imports.gi.GLib.get_monotonic_time();");
    for (const quint32 keysym : keysyms) {
        script += QStringLiteral("global._quillmarkKeyboard.notify_keyval(now += 1000, %1, Clutter.KeyState.PRESSED);"
                                 "global._quillmarkKeyboard.notify_keyval(now += 1000, %1, Clutter.KeyState.RELEASED);")
                      .arg(keysym);
    }
    return eval(script + QStringLiteral("true")) == QStringLiteral("true");
}

bool GnomeSession::click(QPoint global)
{
    // Mutter 44 and later handle a virtual device's input on a thread of their own: a press sent
    // with the motion may reach the window under the pointer's previous place.
    const QString at = QStringLiteral("%1 %2").arg(global.x()).arg(global.y());
    const bool moved = eval(QStringLiteral("global._quillmarkPointer.notify_absolute_motion("
                                           "imports.gi.GLib.get_monotonic_time(), %1, %2); true")
                                .arg(global.x())
                                .arg(global.y()))
        == QStringLiteral("true");
    if (!moved || !waitFor([&] {
            return eval(QStringLiteral("global.get_pointer().slice(0, 2).join(' ')")) == QStringLiteral("\"%1\"").arg(at);
        }))
        return false;
    return eval(QStringLiteral("const Clutter = imports.gi.Clutter;"
                               "let now = imports.gi.GLib.get_monotonic_time();"
                               "global._quillmarkPointer.notify_button(now, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);"
                               "global._quillmarkPointer.notify_button(now += 1000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);"
                               "true"))
        == QStringLiteral("true");
}

std::optional<QRect> GnomeSession::frameOf(qint64 pid)
{
    const std::optional<QString> frame = eval(QStringLiteral(
        "(() => { const w = global.display.list_all_windows().find(w => w.get_pid() === %1);"
        " if (!w) return ''; const r = w.get_frame_rect(); return [r.x, r.y, r.width, r.height].join(' '); })()").arg(pid));
    // a JSON string of four numbers
    const QStringList parts = QJsonDocument::fromJson("[" + frame.value_or(QString()).toUtf8() + "]").array().at(0)
                                  .toString().split(u' ', Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return std::nullopt;
    return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
}

bool GnomeSession::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool GnomeSession::writeSettings(const QStringList &extensions)
{
    QStringList quoted;
    for (const QString &uuid : extensions)
        quoted << u'\'' + uuid + u'\'';
    const QString keyfile = QStringLiteral("[org/gnome/shell]\nenabled-extensions=[%1]\n"
                                           "disable-user-extensions=false\nwelcome-dialog-last-shown-version='999'\n"
                                           "[org/gnome/desktop/interface]\nenable-animations=false\n")
                                .arg(quoted.join(QStringLiteral(", ")));
    return writeText(homePath(QStringLiteral("config/glib-2.0/settings/keyfile")), keyfile.toUtf8());
}

bool GnomeSession::writeControlExtension(int shellMajorVersion)
{
    const std::optional<GnomeShellExtension::Format> format = GnomeShellExtension::formatFor(shellMajorVersion);
    if (!format)
        return false;
    const QString folder = homePath(QStringLiteral("data/gnome-shell/extensions/") + controlUuid);
    const QByteArray metadata = "{\"uuid\": \"" + controlUuid.toUtf8()
        + "\", \"name\": \"Quillmark test control\", \"description\": \"Lets the test drive the Shell.\","
          " \"shell-version\": [\""
        + QByteArray::number(shellMajorVersion) + "\"]}\n";
    // Eval answers only in unsafe mode. The Shell loads the format of its version only.
    const QByteArray script = *format == GnomeShellExtension::Format::legacy
        ? "function init() {\n"
          "    return {enable() { global.context.unsafe_mode = true; }, disable() {}};\n"
          "}\n"
        : "export default class {\n"
          "    enable() { global.context.unsafe_mode = true; }\n"
          "    disable() {}\n"
          "}\n";
    return writeText(folder + QStringLiteral("/metadata.json"), metadata)
        && writeText(folder + QStringLiteral("/extension.js"), script);
}

} // namespace quillmark::testsupport
