// The application's memory with every window opened once: the real composition root (window
// factory, island, coordinator, focus stack) on its own Xvfb + openbox and private buses, over the
// demo history leading up to now, written by quillmark-demo-database in a process of its own (so
// none of the writer's memory is counted). The program itself cannot be told to open its windows,
// hence the same composition in this process. Prints the resident and proportional memory after
// start-up, after each window and once they settled (`--settle-ms N`, default 2000, after the last,
// a tenth of it after each); once every window is closed again; and after `--cycles N` (default
// 100) of opening every window and closing them, settled after each fifth of them, which shows
// whether closing gives it all back and whether any growth levels off. `--mappings` adds, with
// every window open, the resident memory of each mapped file beside the reference's, from their
// /proc/PID/smaps, largest difference first.
// Beside each figure, the reference clock's resident memory at the same moment and the ratio.
// Targets: under 100 MiB with every window open, under 75 MiB once closed, no growth over cycles.

#include "App/Main/AppDelegate.h"
#include "App/Main/DisplayPlatform.h"
#include "App/Main/MallocArenas.h"
#include "App/Shell/Coordinator/FocusCoordinator.h"
#include "bench/BenchOptions.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Support/DBusMock.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/TestDisplay.h"
#include "tests/App/Support/ChildProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <functional>
#include <utility>
#include <vector>

Q_IMPORT_QML_PLUGIN(QuillmarkPlugin)

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

/** A field of a /proc file of this process or another ("VmRSS" of status, "Pss" of smaps_rollup),
    in MiB. */
double procMiB(const char *file, const char *field, const QString &process = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/%2").arg(process, QLatin1String(file)));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field) && line.mid(qsizetype(std::strlen(field)), 1) == ":")
            return line.mid(qsizetype(std::strlen(field)) + 1).trimmed().split(' ').value(0).toLong() / 1024.0;
    }
    return -1;
}

int cycles = 100;

/** What malloc hands out now, of every arena, in MiB: the rest of the anonymous memory is
    malloc's free space, the QML engine's own heap, stacks and images outside malloc. */
double mallocInUseMiB()
{
#if defined(__GLIBC__)
    return double(mallinfo2().uordblks) / (1024 * 1024);
#else
    return -1;
#endif
}

/** The same-run reference: the reference clock (bench/ReferenceClock.cpp) on the same display. */
ChildProcess referenceClock;

void report(const char *when)
{
    const double rss = procMiB("status", "VmRSS");
    const double referenceRss = procMiB("status", "VmRSS", QString::number(referenceClock.pid()));
    std::printf("%-22s VmRSS %6.1f MiB  Pss %6.1f MiB  VmHWM %6.1f MiB  (anonymous %5.1f, of it malloc in use %5.1f; "
                "files %5.1f); reference clock VmRSS %.1f MiB, ratio %.2f\n",
                when, rss, procMiB("smaps_rollup", "Pss"), procMiB("status", "VmHWM"), procMiB("status", "RssAnon"),
                mallocInUseMiB(), procMiB("status", "RssFile"), referenceRss,
                referenceRss > 0 ? rss / referenceRss : 0.0);
    std::fflush(stdout);
}

/** Resident KiB of each mapping's file in a process's smaps; anonymous mappings under "[anonymous]". */
QMap<QByteArray, qint64> residentByFile(const QString &process)
{
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(process));
    QMap<QByteArray, qint64> kib;
    if (!smaps.open(QIODevice::ReadOnly))
        return kib;
    QByteArray file;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':'))
            file = fields.size() > 5 ? fields[5] : QByteArrayLiteral("[anonymous]");
        else if (fields.size() == 3 && fields[0] == "Rss:")
            kib[file] += fields[1].toLongLong();
    }
    return kib;
}

/** Each file's resident memory here and in the reference clock, where the two differ by 32 KiB or
    more, largest difference first. */
void reportMappings()
{
    const QMap<QByteArray, qint64> ours = residentByFile(QStringLiteral("self"));
    const QMap<QByteArray, qint64> theirs = residentByFile(QString::number(referenceClock.pid()));
    QMap<QByteArray, qint64> ourMore = ours;
    for (auto it = theirs.begin(); it != theirs.end(); ++it)
        ourMore[it.key()] -= it.value();
    std::vector<std::pair<qint64, QByteArray>> differences;
    for (auto it = ourMore.begin(); it != ourMore.end(); ++it) {
        if (std::abs(it.value()) >= 32)
            differences.emplace_back(it.value(), it.key());
    }
    std::sort(differences.begin(), differences.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::printf("%10s %10s %10s  mapping\n", "ours KiB", "reference", "more");
    for (const auto &[more, file] : differences)
        std::printf("%10lld %10lld %10lld  %s\n", ours.value(file), theirs.value(file), more, file.constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    limitMallocArenas(); // as main() does, before any thread
    int settleMs = 2000;
    bool mappings = false;
    quillmark::bench::BenchOptions known;
    known.flag("--mappings", [&] { mappings = true; })
        .value("--settle-ms", [&](const QByteArray &value) { settleMs = value.toInt(); })
        .value("--cycles", [&](const QByteArray &value) { cycles = value.toInt(); });
    if (const std::optional<int> stop = known.parse(argc, argv))
        return *stop;

    QTemporaryDir home;
    ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    environment.set("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    environment.set("QT_QPA_PLATFORM", "xcb");
    if (!runProgram(QStringLiteral(QUILLMARK_DEMO_DATABASE),
                    {QStringLiteral("--now"), QString::number(qint64(focuskit::systemNow()))}, 120000)) {
        std::fputs("app-memory: quillmark-demo-database failed\n", stderr);
        return 1;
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

    if (!referenceClock.start(QStringLiteral(QUILLMARK_REFERENCE_CLOCK), {}, QProcessEnvironment::systemEnvironment(),
                              ChildProcess::Output::forward)) {
        std::fprintf(stderr, "app-memory: no reference clock: %s\n", qPrintable(referenceClock.errorString()));
        return 1;
    }
    // as main() does: frames through the X socket, so the windows' pictures count as our memory
    if (const auto problem = prepareDisplayPlatform()) {
        std::fprintf(stderr, "app-memory: %s\n", qPrintable(*problem));
        return 1;
    }
    AppDelegate delegate(argc, argv, CommandLine{});
    // One window after the other, each given a moment to draw, then all of them left to settle.
    const auto coordinator = [&delegate] { return delegate.focusCoordinator(); };
    const std::vector<std::pair<const char *, std::function<void()>>> windows{
        {"insights dashboard", [&] { coordinator()->openDashboardWindow(); }},
        {"compact dashboard", [&] { coordinator()->openCompactDashboardWindow(); }},
        {"goals", [&] { coordinator()->openGoalsWindow(); }},
        {"session report", [&] {
             if (const auto sessions = coordinator()->model().database().recentSessions(2); !sessions.empty())
                 coordinator()->openSessionWindow(sessions.back());
         }},
        {"settings", [&] { delegate.openSettingsWindow(); }},
        {"onboarding", [&] { delegate.openOnboardingWindow(); }},
    };
    // Every window but the island (which bypasses the window manager) is closed as a user closes it.
    const auto closeWindows = [] {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->isVisible() && !(window->flags() & Qt::X11BypassWindowManagerHint))
                window->close();
        }
    };
    const auto openAll = [&] {
        for (const auto &window : windows)
            window.second();
    };
    int cyclesDone = 0;
    // Settled figures along the way show whether any growth levels off or goes on.
    const int reportEvery = std::max(1, cycles / 5);
    std::function<void()> cycle;
    std::function<void()> nextCycle = [&] {
        if (cyclesDone == cycles || (cyclesDone > 0 && cyclesDone % reportEvery == 0)) {
            QTimer::singleShot(settleMs, qApp, [&] {
                report(qPrintable(QStringLiteral("after %1 cycles").arg(cyclesDone)));
                if (cyclesDone == cycles)
                    QCoreApplication::quit();
                else
                    cycle();
            });
            return;
        }
        cycle();
    };
    cycle = [&] {
        ++cyclesDone;
        openAll();
        // Each window draws its first frames before it is closed again.
        QTimer::singleShot(settleMs / 10, qApp, [&] {
            closeWindows();
            QTimer::singleShot(settleMs / 20, qApp, nextCycle);
        });
    };
    size_t next = 0;
    std::function<void()> openNext = [&] {
        if (next == windows.size()) {
            QTimer::singleShot(settleMs, qApp, [&] {
                report("every window opened");
                if (mappings)
                    reportMappings();
                closeWindows();
                QTimer::singleShot(settleMs, qApp, [&] {
                    report("every window closed");
                    nextCycle();
                });
            });
            return;
        }
        windows[next].second();
        QTimer::singleShot(settleMs / 10, qApp, [&] {
            report(windows[next].first);
            ++next;
            openNext();
        });
    };
    QTimer::singleShot(500, qApp, [&] {
        report("started");
        if (!coordinator()) {
            std::fputs("app-memory: the focus interface did not start\n", stderr);
            QCoreApplication::exit(1);
            return;
        }
        openNext();
    });
    return delegate.run();
}
