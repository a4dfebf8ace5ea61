// The application's memory with every window opened once: the real composition root (window
// factory, island, coordinator, focus stack) on its own Xvfb + openbox and private buses, over the
// demo history leading up to now. Prints VmRSS and VmHWM after start-up and after the windows.
// `--settle-ms N` waits N ms after opening them (default 2000). Target: under 120 MiB.

#include "App/Main/AppDelegate.h"
#include "App/Shell/FocusCoordinator.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/TestDisplay.h"
#include "tests/Demo/DemoDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <cstring>

Q_IMPORT_QML_PLUGIN(QuillmarkPlugin)

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

/** "VmRSS" or "VmHWM" of this process, in KiB. */
long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field)) + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void report(const char *when)
{
    std::printf("%-28s VmRSS %6.1f MiB  VmHWM %6.1f MiB\n", when, statusKiB("VmRSS") / 1024.0,
                statusKiB("VmHWM") / 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    int settleMs = 2000;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--settle-ms") == 0)
            settleMs = std::atoi(argv[i + 1]);

    QTemporaryDir home;
    ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    environment.set("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    environment.set("QT_QPA_PLATFORM", "xcb");
    {
        QCoreApplication writer(argc, argv);
        demo::writeDemoDatabase(focuskit::DatabaseLocation::production(), focuskit::systemNow(),
                                focuskit::Calendar::current());
    }
    TestDisplay display;
    TestBus systemBus;
    TestBus sessionBus;
    if (!display.start() || !systemBus.start() || !sessionBus.start()) {
        std::fprintf(stderr, "app-memory: no Xvfb or dbus-daemon: %s\n", qPrintable(display.errorString()));
        return 1;
    }
    environment.set("DBUS_SYSTEM_BUS_ADDRESS", systemBus.address().toLocal8Bit());
    environment.set("DBUS_SESSION_BUS_ADDRESS", sessionBus.address().toLocal8Bit());
    {
        QSettings settings(home.filePath(QStringLiteral("config/Quillmark/Quillmark.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("didOnboardFocus"), true);
        settings.setValue(QStringLiteral("trackingEnabled"), true);
    }

    AppDelegate delegate(argc, argv, CommandLine{});
    QTimer::singleShot(500, qApp, [&] {
        report("started");
        FocusCoordinator *coordinator = sharedFocusCoordinator();
        if (!coordinator) {
            std::fputs("app-memory: the focus interface did not start\n", stderr);
            QCoreApplication::exit(1);
            return;
        }
        coordinator->openDashboardWindow();
        coordinator->openCompactDashboardWindow();
        coordinator->openGoalsWindow();
        if (const auto sessions = coordinator->model().database().recentSessions(2); !sessions.empty())
            coordinator->openSessionWindow(sessions.back());
        delegate.openSettingsWindow();
        delegate.openOnboardingWindow();
        QTimer::singleShot(settleMs, qApp, [] {
            report("every window opened");
            QCoreApplication::quit();
        });
    });
    return delegate.run();
}
