#pragma once

// What the benchmarks of the real program share: the command a launcher starts, the load average
// to print beside figures, the island's window coming up, and /proc readings.

#include "bench/WindowTour.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/TestDisplay.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>

namespace quillmark::bench {

inline QByteArray readProc(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray loadAverage()
{
    return readProc(QStringLiteral("/proc/loadavg")).split(' ').mid(0, 3).join(' ');
}

/** The command of the desktop entry's Exec line (its first word; field codes and arguments are
    not used by ours), so the benchmark starts what a launcher starts. */
inline QString desktopEntryCommand(const QString &entryPath)
{
    QSettings entry(entryPath, QSettings::IniFormat);
    return entry.value(QStringLiteral("Desktop Entry/Exec")).toString().section(u' ', 0, 0);
}

/** Waits until the island's window is mapped. */
inline bool waitForIsland(const quillmark::testsupport::TestDisplay &display, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (display.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                             QStringLiteral("^Quillmark$")}))
            return true;
        pass(200);
    }
    return false;
}

/**
 * The desktop the real program is measured on: its own Xvfb + openbox, private system and session
 * buses, and the accessibility bus with Qt's bridge on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON, as with a
 * screen reader installed; no client listens). The environment of this process and the programs
 * it starts points at them, in the Berlin zone the histories' days are in, with the test apps'
 * desktop entries installed.
 */
class AppDesktop
{
public:
    /** Starts everything; on failure, says what did not come up on stderr. */
    bool start(const char *benchName, const QByteArray &testAppsDir)
    {
        m_environment.set("TZ", "Europe/Berlin");
        m_environment.set("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        // The accessibility launcher keeps its switch in GSettings: in memory, never in a real dconf.
        m_environment.set("GSETTINGS_BACKEND", "memory");
        m_environment.unset("NO_AT_BRIDGE");
        if (!display.start() || !m_systemBus.start() || !m_sessionBus.start()) {
            std::fprintf(stderr, "%s: no Xvfb or dbus-daemon: %s\n", benchName, qPrintable(display.errorString()));
            return false;
        }
        m_environment.set("DBUS_SYSTEM_BUS_ADDRESS", m_systemBus.address().toLocal8Bit());
        m_environment.set("DBUS_SESSION_BUS_ADDRESS", m_sessionBus.address().toLocal8Bit());
        m_environment.set("XDG_DATA_DIRS", testAppsDir + ":/usr/local/share:/usr/share");
        m_environment.unset("QT_QPA_PLATFORM");
        m_environment.unset("QT_QUICK_BACKEND");
        m_environment.unset("QT_ACCESSIBILITY");
        if (!m_accessibilityLauncher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                           {QStringLiteral("--launch-immediately")})
            || !m_sessionBus.waitForService(QStringLiteral("org.a11y.Bus"))) {
            std::fprintf(stderr, "%s: the accessibility bus did not come up\n", benchName);
            return false;
        }
        m_environment.set("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        return true;
    }

    /** Points HOME and the XDG data and config folders at `home`. */
    void setHome(const QString &home)
    {
        m_environment.set("HOME", home.toLocal8Bit());
        m_environment.set("XDG_DATA_HOME", (home + QStringLiteral("/data")).toLocal8Bit());
        m_environment.set("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    }

private:
    QTemporaryDir m_runtime;
    quillmark::testsupport::ScopedEnvironment m_environment;

public:
    quillmark::testsupport::TestDisplay display;

private:
    quillmark::testsupport::TestBus m_systemBus;
    quillmark::testsupport::TestBus m_sessionBus;
    quillmark::testsupport::ChildProcess m_accessibilityLauncher;
};

} // namespace quillmark::bench
