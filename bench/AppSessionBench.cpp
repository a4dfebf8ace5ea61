// The running application's cost while a focus session runs and the island is collapsed, started
// as a user starts it: the desktop entry's command beside the built program (build/App/Main), on its
// own Xvfb + openbox, private buses and the accessibility bus with Qt's bridge on
// (QT_LINUX_ACCESSIBILITY_ALWAYS_ON, as with a screen reader installed; no client listens), tracking
// on, the browsers allowed, a work app's window in front, over a year of dense history. For each
// session age asked for (`--ages 0,60`: minutes since the session started, 1,000 changes per two
// hours before that), a fresh database and a fresh process; after `--settle-seconds` (default 10)
// it samples the process from /proc for `--seconds` (default 60), `--samples` times (default 1):
//   - CPU per second of session, of all threads (schedstat run time) and of the main thread;
//   - wake-ups per second (voluntary context switches), of the main thread and of all threads,
//     with the threads that woke most;
// and at the end of each age the resident and proportional memory (smaps_rollup). Beside each
// figure, the same figure of the reference clock (bench/ReferenceClock.cpp, the least a Qt Quick
// clock costs) sampled over the same seconds, and the ratio. `--references N` (default 3) runs N
// such clocks side by side, started a fraction of a second apart: identical clocks in the same
// seconds cost up to a quarter more or less than one another (by the phase of their second and
// where they run), so the application is compared with their median, and each one's figure is
// printed. The pointer moves a pixel every 10 s, so the user is never idle.
// Before sampling, every window is opened once through the accessibility bus and closed again
// (bench/WindowTour.h), as a user's running program has done; `--no-tour` leaves them unopened, and
// `--before-tour` samples the same process before the tour too, so that what the closed windows
// leave behind is seen beside the same reference clock in the same run.
// Each sample is cut into slices of `--slice-seconds` (default 10): the CPU ratio of each slice is
// printed as a median and range beside the whole sample's, since a burst of the machine's other work
// lands in a slice or two; over several samples, the median and range of the samples' ratios.
// `--switch-every S` brings the other test window forward every S seconds: each sample is then a
// pair, the same seconds without switches and with them, and the cost of one switch above that
// baseline is printed per pair and, over several samples, as its median and range.
// `--browser chromium|firefox-esr` puts that browser in front instead of the work app, showing
// the first of two local pages, and `--tab-every S` switches its tab every S seconds (default 5).
// `--app PATH` runs another build of the program; `--history-days N` (default 365).
//
// "After an hour" is a database whose session started an hour ago, in a fresh process: a clock
// moved forward in a running process would see the same database, and neither ages the process.
// Not a Google Benchmark program; CI runs it once on a short sample and a short history.

#include "bench/BenchOptions.h"
#include "bench/DashboardHistory.h"
#include "bench/RealApp.h"
#include "bench/WindowTour.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/TestDisplay.h"
#include "tests/App/Support/TestWindow.h"
#include "tests/App/Tracking/Browser/BrowserDesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QDeadlineTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <vector>

using namespace quillmark::testsupport;
using namespace focuskit;
using quillmark::bench::BenchOptions;
using quillmark::bench::desktopEntryCommand;
using quillmark::bench::loadAverage;
using quillmark::bench::readProc;
using quillmark::bench::waitForIsland;

namespace {

struct Options
{
    std::vector<int> ages{0, 60};
    int seconds = 60;
    int samples = 1;
    int settleSeconds = 10;
    int historyDays = 365;
    int sliceSeconds = 10;
    int references = 3;
    double switchEvery = 0;
    bool tour = true;
    bool beforeTour = false;
    QString browser;
    double tabEvery = 5;
    QString app = QStringLiteral(QUILLMARK_APP);
};

// The session's work app and the app it drifts to: the test windows' desktop entries.
const QString workApp = QStringLiteral("org.example.AlphaEditor");
const QString driftApp = QStringLiteral("org.example.BetaNotes");

/** A running session planned for two hours, started `ageMinutes` before `now`, with a change
    about every 7.2 s since (1,000 in two hours), mostly the work app. */
void addRunningSession(AppDatabase &database, double now, int ageMinutes)
{
    const double start = now - ageMinutes * 60.0;
    database.write([&](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO session (id, goal_id, title, started_at, planned_seconds, hard_stop, "
                                  "source) VALUES ('RUNNING', 'GOAL-THESIS', 'Chapter three', ?, 7200, 0, 'manual')"),
                   {start});
        db.execute(QStringLiteral("INSERT INTO session_target (session_id, kind, bundle_id) "
                                  "VALUES ('RUNNING', 'app', ?)"),
                   {workApp});
        Statement interval = db.prepare(QStringLiteral(
            "INSERT INTO activity_interval (started_at, ended_at, state, bundle_id, app_name, is_browser) "
            "VALUES (?, ?, 'active', ?, ?, 0)"));
        std::mt19937 random(7);
        std::uniform_real_distribution<double> length(1.4, 13.0);
        std::bernoulli_distribution drifts(0.3);
        for (double at = start; at < now;) {
            const double end = std::min(at + length(random), now);
            const QString &app = drifts(random) ? driftApp : workApp;
            interval.bind({at, end, app, app.section(u'.', -1)});
            interval.step();
            interval.reset();
            at = end;
        }
    });
}

struct ThreadReading
{
    QString name;
    qint64 runNs = 0;
    qint64 voluntary = 0;
    qint64 involuntary = 0;
};

qint64 statusField(const QByteArray &status, const char *field)
{
    for (const QByteArray &line : status.split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field)) + 1).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

/** Every thread of the process by id. */
std::map<qint64, ThreadReading> readThreads(qint64 pid)
{
    std::map<qint64, ThreadReading> threads;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString base = tasks + u'/' + tid + u'/';
        ThreadReading reading;
        reading.name = QString::fromLocal8Bit(readProc(base + QStringLiteral("comm")).trimmed());
        reading.runNs = readProc(base + QStringLiteral("schedstat")).split(' ').value(0).toLongLong();
        const QByteArray status = readProc(base + QStringLiteral("status"));
        reading.voluntary = statusField(status, "voluntary_ctxt_switches:");
        reading.involuntary = statusField(status, "nonvoluntary_ctxt_switches:");
        threads[tid.toLongLong()] = reading;
    }
    return threads;
}

/** One process's figures over a sample, by thread. */
struct Figures
{
    struct Thread { QString name; bool main = false; double cpuMs = 0; qint64 wakeups = 0; qint64 preempted = 0; };
    double cpuMs = 0;
    double mainCpuMs = 0;
    qint64 wakeups = 0;
    qint64 mainWakeups = 0;
    std::vector<Thread> threads;
};

/** What the process did between two readings; a thread that ended meanwhile drops out with what it
    did since the first reading. */
Figures difference(qint64 pid, const std::map<qint64, ThreadReading> &before,
                   const std::map<qint64, ThreadReading> &after)
{
    Figures figures;
    for (const auto &[tid, now] : after) {
        const auto was = before.find(tid);
        const ThreadReading start = was == before.end() ? ThreadReading{} : was->second;
        const Figures::Thread thread{now.name, tid == pid, (now.runNs - start.runNs) / 1e6,
                                     now.voluntary - start.voluntary, now.involuntary - start.involuntary};
        figures.cpuMs += thread.cpuMs;
        figures.wakeups += thread.wakeups;
        if (thread.main) {
            figures.mainCpuMs = thread.cpuMs;
            figures.mainWakeups = thread.wakeups;
        }
        figures.threads.push_back(thread);
    }
    std::sort(figures.threads.begin(), figures.threads.end(),
              [](const Figures::Thread &a, const Figures::Thread &b) { return a.wakeups > b.wakeups; });
    return figures;
}

double ratio(double value, double reference)
{
    return reference > 0 ? value / reference : 0;
}

/** The middle value (the upper of the two middle ones) of at least one. */
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/** "median M, range L to H" of at least one value. */
QString spread(const std::vector<double> &values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("median %1, range %2 to %3")
        .arg(median(values), 0, 'f', 2)
        .arg(*low, 0, 'f', 2)
        .arg(*high, 0, 'f', 2);
}

/** What the user does while a sample runs: a small pointer move every 10 s (two minutes without
    input is idle), the other test window brought forward every switchEvery seconds and the front
    browser's next tab every tabEvery seconds (0: never). */
struct Activity
{
    double switchEvery = 0;
    double tabEvery = 0;
};

/** The application's and the reference clock's figures over the same seconds. */
struct Sample
{
    Figures app;
    /** The reference clock of median CPU; every clock's CPU, in the order started. */
    Figures reference;
    std::vector<double> referenceCpuMs;
    double elapsed = 0;
    int switches = 0;
    int tabSwitches = 0;
    /** The application's CPU over the references' median, slice by slice of the same seconds. */
    std::vector<double> sliceRatios;
};

using Readings = std::map<qint64, ThreadReading>;

/** Every reference clock's threads. */
std::vector<Readings> readReferences(const std::vector<qint64> &pids)
{
    std::vector<Readings> readings;
    for (const qint64 pid : pids)
        readings.push_back(readThreads(pid));
    return readings;
}

/** Each reference clock's figures between two readings. */
std::vector<Figures> referenceDifferences(const std::vector<qint64> &pids, const std::vector<Readings> &before,
                                          const std::vector<Readings> &after)
{
    std::vector<Figures> figures;
    for (size_t i = 0; i < pids.size(); ++i)
        figures.push_back(difference(pids[i], before[i], after[i]));
    return figures;
}

/** The clock of median CPU among the references' figures. */
Figures medianReference(std::vector<Figures> figures)
{
    std::sort(figures.begin(), figures.end(), [](const Figures &a, const Figures &b) { return a.cpuMs < b.cpuMs; });
    return figures[figures.size() / 2];
}

Sample measure(qint64 pid, const std::vector<qint64> &referencePids, int seconds, int sliceSeconds, Activity activity,
               const std::vector<QString> &windows, const TestDisplay &display)
{
    const Readings before = readThreads(pid);
    const std::vector<Readings> referenceBefore = readReferences(referencePids);
    Readings sliceStart = before;
    std::vector<Readings> referenceSliceStart = referenceBefore;
    QElapsedTimer clock;
    clock.start();
    Sample sample;
    const auto endSlice = [&](Readings now, std::vector<Readings> referenceNow) {
        sample.sliceRatios.push_back(
            ratio(difference(pid, sliceStart, now).cpuMs,
                  medianReference(referenceDifferences(referencePids, referenceSliceStart, referenceNow)).cpuMs));
        sliceStart = std::move(now);
        referenceSliceStart = std::move(referenceNow);
    };
    constexpr double never = 1e9;
    double nextMove = 10;
    double nextSwitch = activity.switchEvery > 0 ? activity.switchEvery : never;
    double nextTab = activity.tabEvery > 0 ? activity.tabEvery : never;
    // the last slice ends with the sample
    double nextSlice = sliceSeconds < seconds ? sliceSeconds : never;
    for (int moves = 0;;) {
        const double next = std::min({nextMove, nextSwitch, nextTab, nextSlice, double(seconds)});
        quillmark::bench::pass(int(std::max(0.0, next * 1000 - double(clock.elapsed()))));
        if (next >= seconds)
            break;
        if (next == nextSlice) {
            endSlice(readThreads(pid), readReferences(referencePids));
            nextSlice = nextSlice + sliceSeconds < seconds ? nextSlice + sliceSeconds : never;
        }
        if (next == nextMove) {
            display.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"),
                             QString::number(++moves % 2 ? -1 : 1), QStringLiteral("0")});
            nextMove += 10;
        }
        if (next == nextSwitch) {
            display.activate(windows[size_t(++sample.switches % 2)]);
            nextSwitch += activity.switchEvery;
        }
        if (next == nextTab) {
            display.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Next")});
            ++sample.tabSwitches;
            nextTab += activity.tabEvery;
        }
    }
    sample.elapsed = clock.nsecsElapsed() / 1e9;
    Readings after = readThreads(pid);
    std::vector<Readings> referenceAfter = readReferences(referencePids);
    sample.app = difference(pid, before, after);
    const std::vector<Figures> references = referenceDifferences(referencePids, referenceBefore, referenceAfter);
    for (const Figures &reference : references)
        sample.referenceCpuMs.push_back(reference.cpuMs);
    sample.reference = medianReference(references);
    endSlice(std::move(after), std::move(referenceAfter));
    return sample;
}

/** The application's figures, the threads that woke, and the reference's figures with the ratio. */
void print(const Sample &sample)
{
    const double elapsed = sample.elapsed;
    const Figures &app = sample.app;
    QString events;
    if (sample.switches)
        events += QStringLiteral(", %1 window switches").arg(sample.switches);
    if (sample.tabSwitches)
        events += QStringLiteral(", %1 tab switches").arg(sample.tabSwitches);
    std::printf("  %.0f s%s: CPU %.2f ms/s (main thread %.2f ms/s); wake-ups %.1f/s (main thread %.1f/s)\n", elapsed,
                qPrintable(events), app.cpuMs / elapsed, app.mainCpuMs / elapsed, double(app.wakeups) / elapsed,
                double(app.mainWakeups) / elapsed);
    for (const Figures::Thread &thread : app.threads) {
        if (thread.wakeups == 0 && thread.cpuMs < 0.01 * elapsed)
            continue;
        std::printf("      %-20s %7.3f ms/s CPU  %6.2f wake-ups/s  (%lld preempted)\n",
                    qPrintable(thread.main ? thread.name + QStringLiteral(" (main)") : thread.name),
                    thread.cpuMs / elapsed, double(thread.wakeups) / elapsed, static_cast<long long>(thread.preempted));
    }
    const Figures &reference = sample.reference;
    if (sample.referenceCpuMs.size() > 1) {
        QStringList each;
        for (const double cpuMs : sample.referenceCpuMs)
            each.append(QString::number(cpuMs / elapsed, 'f', 2));
        std::printf("    reference clocks, each: CPU %s ms/s\n", qPrintable(each.join(QStringLiteral(", "))));
    }
    std::printf("    reference clock%s: CPU %.2f ms/s, wake-ups %.1f/s; application / reference: CPU %.2f, "
                "wake-ups %.2f\n",
                sample.referenceCpuMs.size() > 1 ? " of median CPU" : "", reference.cpuMs / elapsed,
                double(reference.wakeups) / elapsed, ratio(app.cpuMs, reference.cpuMs),
                ratio(double(app.wakeups), double(reference.wakeups)));
    if (sample.sliceRatios.size() > 1)
        std::printf("    CPU / reference over %zu slices: %s\n", sample.sliceRatios.size(),
                    qPrintable(spread(sample.sliceRatios)));
    std::fflush(stdout);
}

/** What one window switch cost above the same seconds without switches. */
struct SwitchCost
{
    double cpuMs = 0;
    double wakeups = 0;
    // The reference clock does nothing on a switch: what it pays is what any Qt window pays.
    double referenceCpuMs = 0;
    double referenceWakeups = 0;
};

SwitchCost switchCost(const Sample &quiet, const Sample &switching)
{
    const auto above = [&](double busy, double calm) {
        return (busy / switching.elapsed - calm / quiet.elapsed) * switching.elapsed / std::max(1, switching.switches);
    };
    return {above(switching.app.cpuMs, quiet.app.cpuMs),
            above(double(switching.app.wakeups), double(quiet.app.wakeups)),
            above(switching.reference.cpuMs, quiet.reference.cpuMs),
            above(double(switching.reference.wakeups), double(quiet.reference.wakeups))};
}

void printSpread(const std::vector<SwitchCost> &costs)
{
    if (costs.size() < 2)
        return;
    const auto of = [&](double SwitchCost::*field) {
        std::vector<double> values;
        for (const SwitchCost &cost : costs)
            values.push_back(cost.*field);
        return spread(std::move(values));
    };
    std::printf("  per window switch over %zu pairs: CPU ms %s (reference clock %s); wake-ups %s (reference clock %s)\n",
                costs.size(), qPrintable(of(&SwitchCost::cpuMs)), qPrintable(of(&SwitchCost::referenceCpuMs)),
                qPrintable(of(&SwitchCost::wakeups)), qPrintable(of(&SwitchCost::referenceWakeups)));
}

void printMemory(qint64 pid, qint64 referencePid)
{
    const QByteArray rollup = readProc(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    const double rss = statusField(rollup, "Rss:") / 1024.0;
    const double referenceRss =
        statusField(readProc(QStringLiteral("/proc/%1/smaps_rollup").arg(referencePid)), "Rss:") / 1024.0;
    std::printf("  memory: Rss %.1f MiB, Pss %.1f MiB; reference clock Rss %.1f MiB (ratio %.2f)\n", rss,
                statusField(rollup, "Pss:") / 1024.0, referenceRss, ratio(rss, referenceRss));
}

/** Starts the browser on the first of two local pages and brings its window to the front; the
    window's id, or empty when it did not come up. */
QString startBrowser(const QString &id, const TestDisplay &display, quillmark::test::PageServer &pages,
                     quillmark::test::Browser &browser, const QString &home)
{
    using quillmark::test::Browser;
    // the user said yes in Quillmark, which switched accessibility on
    quillmark::AccessibilityBus accessibility;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    if (!accessibility.enable() || !pages.start()
        || !browser.start(environment, home,
                          id == QLatin1String("chromium") ? Browser::Family::chromium : Browser::Family::gecko,
                          {pages.url(QStringLiteral("/bench/first")), pages.url(QStringLiteral("/bench/second"))})) {
        std::fprintf(stderr, "app-session: %s did not start\n", qPrintable(id));
        return {};
    }
    const QDeadlineTimer deadline(90000);
    while (!deadline.hasExpired()) {
        const QStringList ids = display.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(browser.pid())})
                                    .value_or(QString())
                                    .split(u'\n', Qt::SkipEmptyParts);
        if (!ids.isEmpty() && display.activate(ids.constLast())) {
            quillmark::bench::pass(5000); // the browser's start settles
            return ids.constLast();
        }
        quillmark::bench::pass(500);
    }
    std::fprintf(stderr, "app-session: no window of %s came up\n", qPrintable(id));
    return {};
}

std::optional<Options> parse(int argc, char **argv, int &status)
{
    Options options;
    BenchOptions known;
    known.flag("--no-tour", [&] { options.tour = false; })
        .flag("--before-tour", [&] { options.beforeTour = true; })
        .value("--references", [&](const QByteArray &value) { options.references = std::max(1, value.toInt()); })
        .value("--slice-seconds", [&](const QByteArray &value) { options.sliceSeconds = std::max(1, value.toInt()); })
        .value("--browser", [&](const QByteArray &value) { options.browser = QString::fromLocal8Bit(value); })
        .value("--tab-every", [&](const QByteArray &value) { options.tabEvery = value.toDouble(); })
        .value("--ages",
               [&](const QByteArray &value) {
                   options.ages.clear();
                   for (const QByteArray &age : value.split(','))
                       options.ages.push_back(age.toInt());
               })
        .value("--seconds", [&](const QByteArray &value) { options.seconds = std::max(1, value.toInt()); })
        .value("--samples", [&](const QByteArray &value) { options.samples = std::max(1, value.toInt()); })
        .value("--settle-seconds", [&](const QByteArray &value) { options.settleSeconds = std::max(0, value.toInt()); })
        .value("--history-days", [&](const QByteArray &value) { options.historyDays = std::max(1, value.toInt()); })
        .value("--switch-every", [&](const QByteArray &value) { options.switchEvery = value.toDouble(); })
        .value("--app", [&](const QByteArray &value) { options.app = QString::fromLocal8Bit(value); });
    if (const std::optional<int> stop = known.parse(argc, argv)) {
        status = *stop;
        return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char *argv[])
{
    int status = 0;
    const std::optional<Options> parsed = parse(argc, argv, status);
    if (!parsed)
        return status;
    const Options &options = *parsed;
    QCoreApplication application(argc, argv);

    quillmark::bench::AppDesktop desktop;
    if (!desktop.start("app-session", QUILLMARK_TEST_APPS_DIR))
        return 1;
    TestDisplay &display = desktop.display;

    TestWindow work, drift;
    if (!work.open(QStringLiteral("QuillmarkAlpha")) || !drift.open(QStringLiteral("QuillmarkBeta"))
        || !display.activate(work.windowIdText())) {
        std::fputs("app-session: the test windows did not open\n", stderr);
        return 1;
    }
    // The pointer rests away from the island, which hangs from the top of the screen.
    display.xdotool({QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("500")});

    // With a browser, it is the window in front, on the first of two pages.
    quillmark::test::PageServer pages;
    quillmark::test::Browser browser;
    QTemporaryDir browserHome;
    QString front = work.windowIdText();
    if (!options.browser.isEmpty()) {
        const QString browserWindow = startBrowser(options.browser, display, pages, browser, browserHome.path());
        if (browserWindow.isEmpty())
            return 1;
        front = browserWindow;
    }
    const Activity activity{0, options.browser.isEmpty() ? 0 : options.tabEvery};

    // What a launcher starts: the desktop entry's command, found beside the built program.
    const QString program = QFileInfo(options.app).dir().filePath(desktopEntryCommand(QUILLMARK_DESKTOP_ENTRY));
    QStringList doing;
    doing.append(options.browser.isEmpty() ? QStringLiteral("a work app in front")
                                           : QStringLiteral("%1 in front, its tab switched every %2 s")
                                                 .arg(options.browser)
                                                 .arg(options.tabEvery));
    if (options.switchEvery > 0)
        doing.append(QStringLiteral("samples in pairs without and with a window switch every %1 s")
                         .arg(options.switchEvery));
    if (options.tour && options.beforeTour)
        doing.append(QStringLiteral("sampled before every window opened and after they closed"));
    else if (options.tour)
        doing.append(QStringLiteral("every window opened and closed first"));
    std::printf("%s; history %d days, %d s samples after %d s; %s; load average %s\n", qPrintable(program),
                options.historyDays, options.seconds, options.settleSeconds, qPrintable(doing.join(QStringLiteral("; "))),
                loadAverage().constData());
    for (const int age : options.ages) {
        QTemporaryDir home;
        desktop.setHome(home.path());
        {
            const double now = systemNow();
            const double sessionStart = now - age * 60.0;
            benchmarks::dense::historyDays = options.historyDays;
            AppDatabase database(DatabaseLocation::production(), [now] { return now; });
            benchmarks::dense::fill(database, sessionStart);
            addRunningSession(database, now, age);
        }
        {
            QSettings settings(home.filePath(QStringLiteral("config/Quillmark/Quillmark.ini")), QSettings::IniFormat);
            settings.setValue(QStringLiteral("didOnboardFocus"), true);
            settings.setValue(QStringLiteral("trackingEnabled"), true);
            // The browsers may be read, as once the user said yes.
            for (const QString &browser : {QStringLiteral("firefox-esr"), QStringLiteral("chromium")})
                settings.setValue(QStringLiteral("browserAccess/") + browser, QStringLiteral("granted"));
        }
        // Installed as a user installs it, so the program finds its own entry.
        QDir().mkpath(home.filePath(QStringLiteral("data/applications")));
        QFile::copy(QStringLiteral(QUILLMARK_DESKTOP_ENTRY), home.filePath(QStringLiteral("data/applications/quillmark.desktop")));
        display.activate(front);

        // Started a fraction of a second apart, so that their seconds fall at different phases.
        std::vector<std::unique_ptr<ChildProcess>> references;
        std::vector<qint64> referencePids;
        bool started = true;
        for (int r = 0; r < options.references && started; ++r) {
            if (r > 0)
                quillmark::bench::pass(1000 / options.references + 10);
            references.push_back(std::make_unique<ChildProcess>());
            started = references.back()->start(QStringLiteral(QUILLMARK_REFERENCE_CLOCK),
                                               {QStringLiteral("--x"), QString::number(r * 130)},
                                               QProcessEnvironment::systemEnvironment(), ChildProcess::Output::forward);
            referencePids.push_back(references.back()->pid());
        }
        ChildProcess app;
        if (!started || !app.start(program, {}, QProcessEnvironment::systemEnvironment(), ChildProcess::Output::forward)
            || !waitForIsland(display, 30000)) {
            std::fprintf(stderr, "app-session: the application did not show its island: %s\n",
                         qPrintable(app.errorString()));
            return 1;
        }
        // The samples of one stretch, with their memory at its end; the quiet samples' CPU ratios.
        const std::vector<QString> windows{work.windowIdText(), drift.windowIdText()};
        const auto sampleStretch = [&](const QString &when) {
            quillmark::bench::pass(options.settleSeconds * 1000);
            std::printf("session %d min old%s:\n", age, qPrintable(when));
            std::vector<double> ratios;
            std::vector<SwitchCost> costs;
            for (int s = 0; s < options.samples; ++s) {
                const Sample quiet =
                    measure(app.pid(), referencePids, options.seconds, options.sliceSeconds, activity, windows, display);
                print(quiet);
                ratios.push_back(ratio(quiet.app.cpuMs, quiet.reference.cpuMs));
                if (options.switchEvery > 0) {
                    const Sample switching = measure(app.pid(), referencePids, options.seconds, options.sliceSeconds,
                                                     {options.switchEvery, activity.tabEvery}, windows, display);
                    print(switching);
                    const SwitchCost cost = switchCost(quiet, switching);
                    std::printf("    one window switch above the same seconds without: CPU %.2f ms, %.1f wake-ups "
                                "(reference clock %.2f ms, %.1f); load average %s\n",
                                cost.cpuMs, cost.wakeups, cost.referenceCpuMs, cost.referenceWakeups,
                                loadAverage().constData());
                    costs.push_back(cost);
                    display.activate(front);
                }
            }
            if (ratios.size() > 1)
                std::printf("  CPU / reference over %zu samples: %s\n", ratios.size(), qPrintable(spread(ratios)));
            printSpread(costs);
            printMemory(app.pid(), referencePids.front());
            return ratios;
        };
        std::vector<double> beforeTour;
        if (options.tour && options.beforeTour)
            beforeTour = sampleStretch(QStringLiteral(", before any window opened"));
        if (options.tour) {
            quillmark::bench::WindowTour tour(display, program, app.pid());
            if (!tour.run()) {
                std::fprintf(stderr, "app-session: the window tour failed: %s\n", qPrintable(tour.errorString()));
                return 1;
            }
            std::printf("windows opened and closed: %s\n", qPrintable(tour.closed().join(QStringLiteral(", "))));
            display.activate(front);
        }
        const std::vector<double> afterTour =
            sampleStretch(beforeTour.empty() ? QString() : QStringLiteral(", after every window opened and closed"));
        if (!beforeTour.empty()) {
            std::printf("  CPU / reference before the windows %.2f, after them %.2f: the closed windows' share %+.2f; "
                        "load average %s\n",
                        median(beforeTour), median(afterTour), median(afterTour) - median(beforeTour),
                        loadAverage().constData());
        }
        app.stop();
    }
    return 0;
}
