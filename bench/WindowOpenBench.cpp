// How long each window of the real program takes to appear: from the Space that presses its
// button to its first frame on the X server, beside a same-run reference, the same press in a
// plain Qt Quick program opening a plain window of the same size (bench/WindowOpenReference.cpp).
// The program is started as a launcher starts it (the desktop entry's command beside the built
// program) on its own desktop (bench/RealApp.h: Xvfb + openbox, private buses, the accessibility
// bus with Qt's bridge on) over a year of dense history (`--history-days N`). Buttons are found by
// their spoken name on the accessibility bus and given the keyboard first (bench/WindowTour.h), so
// the time counted starts at the key. The first frame is seen from outside, by the X Damage
// extension (bench/FirstFrameWatch.h); the main thread's CPU time over the same span is printed
// beside it. The windows, in the order a user meets them: the compact dashboard from the island,
// a session report, the cargo's day list (a popup inside the compact dashboard), goals and the
// insights dashboard from there, settings from the island, and the report that opens when a
// session started from the island is ended there by keyboard. Each is closed again after its
// first frame. `--rounds N` (default 3) opens them all N times in the same process: the first
// round is the first opening in the process, the later ones again. `--processes N` (default 1)
// runs the whole tour in N fresh program processes, each beside a fresh reference process, one
// pair after the other, and prints each window's medians over all of them with their range: a
// first opening is one sample a process, and one process's figure moves by half between runs.
// `--app PATH` runs another build of the program. Not a Google Benchmark program; CI runs it
// once on one round and a short history, and no figure is asserted.
//
// `--start` measures the start instead: from the fork of the installed tree's desktop entry
// command (`Exec`, found on PATH as a launcher finds it) to the island's MapNotify and its first
// frame (the first Damage), beside a plain Qt Quick window of the island's kind and size started
// the same way (WindowOpenReference --island), the two in alternating pairs (`--pairs N`, default
// 5, after one pair that is not counted and only warms the page cache), each over an empty data
// file, a year and five years of history (`--history-days N` measures that one history alone;
// 0 is the empty file). The installed tree is this build installed into a temporary prefix, or
// `--prefix DIR`, a tree installed before (another build, to compare). The main thread's CPU time
// up to the first frame is printed beside each figure.

#include "bench/BenchOptions.h"
#include "bench/DashboardHistory.h"
#include "bench/FirstFrameWatch.h"
#include "bench/RealApp.h"
#include "bench/WindowTour.h"
#include "tests/App/Support/ChildProcess.h"

#include "FocusKit/Storage/Files/DatabaseLocation.h"
#include "FocusKit/Storage/Sqlite/Connection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

using namespace quillmark::bench;
using quillmark::testsupport::ChildProcess;
using quillmark::testsupport::TestDisplay;

namespace {

struct Options
{
    int rounds = 3;
    int processes = 1;
    std::optional<int> historyDays;
    QString app = QStringLiteral(QUILLMARK_APP);
    bool start = false;
    int pairs = 5;
    QString prefix;
};

std::optional<Options> parse(int argc, char **argv, int &status)
{
    Options options;
    BenchOptions known;
    known.value("--rounds", [&](const QByteArray &value) { options.rounds = std::max(1, value.toInt()); })
        .value("--processes", [&](const QByteArray &value) { options.processes = std::max(1, value.toInt()); })
        .value("--history-days", [&](const QByteArray &value) { options.historyDays = std::max(0, value.toInt()); })
        .value("--app", [&](const QByteArray &value) { options.app = QString::fromLocal8Bit(value); })
        .flag("--start", [&] { options.start = true; })
        .value("--pairs", [&](const QByteArray &value) { options.pairs = std::max(1, value.toInt()); })
        .value("--prefix", [&](const QByteArray &value) { options.prefix = QString::fromLocal8Bit(value); });
    if (const std::optional<int> stop = known.parse(argc, argv)) {
        status = *stop;
        return std::nullopt;
    }
    return options;
}

/** One window to open: the control pressed, in the window of that title, and what it opens. */
struct Step
{
    const char *name;
    const char *from;
    const char *control;
    /** The title of the window it opens; a leading "…" matches its end. None: a popup drawn
        inside `from`, at least `size` large. */
    const char *opens;
    QSize size;
    /** Pressed first, unmeasured (a fold that holds the control). */
    const char *unfold = nullptr;
    /** A session is started first, unmeasured, from the island's planner by keyboard. */
    bool startsSession = false;
};

const QString island = QStringLiteral("Quillmark");
const char *const compact = "Insights at a glance";

const std::vector<Step> steps{
    {"compact dashboard", "Quillmark", "Insights", compact, {660, 730}},
    {"session report", compact, "Open session details", "\u2026 \u00b7 Session report", {620, 700}},
    {"cargo day list (popup)", compact, "Explore every session from this day", nullptr, {340, 120}},
    {"goals", compact, "Manage all goals", "Goals", {520, 520}, "Your goals\u2026"},
    {"insights dashboard", compact, "Full dashboard", "Insights", {960, 760}},
    {"settings", "Quillmark", "Settings", "Settings", {760, 560}},
    {"report, session ended", "Quillmark", "End session", "\u2026 \u00b7 Session report", {620, 700}, nullptr, true},
};

/** Whether the program's data file holds a running session. */
bool sessionRuns()
{
    try {
        focuskit::Connection db = focuskit::Connection::openFileReadOnly(*focuskit::DatabaseLocation::production().path());
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM session WHERE ended_at IS NULL")).toInt() > 0;
    } catch (const std::exception &) {
        return false;
    }
}

/** The island opened and its planner's "Start session" pressed, over the default work list; true
    once the session runs. The program must start it itself: a session written into its file
    behind its back is not seen before it reads its file again, and the island's "End session",
    which its tree holds while hidden, would then be pressed for nothing. */
bool startSession(WindowTour &tour)
{
    if (!tour.openIsland() || !tour.press(island, QStringLiteral("Start session")))
        return false;
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (sessionRuns())
            return true;
        pass(100);
    }
    return false;
}

/** The main thread's CPU time so far (schedstat), in ns. */
qint64 mainThreadCpuNs(qint64 pid)
{
    return readProc(QStringLiteral("/proc/%1/task/%1/schedstat").arg(pid)).split(' ').value(0).toLongLong();
}

/** One opening: milliseconds to the first frame and of the main thread's CPU; none when nothing came. */
struct Opening
{
    double frameMs = -1;
    double cpuMs = 0;
    std::uint32_t window = 0;
};

QString windowIdText(std::uint32_t id)
{
    return QString::number(id);
}

/** Presses Space, where the keyboard already is, and waits for the first frame of what it opens. */
Opening pressAndWait(const TestDisplay &display, FirstFrameWatch &watch, qint64 pid, const QString &opens,
                     std::uint32_t popupHost, QSize size)
{
    watch.reset();
    const qint64 cpuBefore = mainThreadCpuNs(pid);
    QElapsedTimer clock;
    clock.start();
    display.xdotool({QStringLiteral("key"), QStringLiteral("space")});
    Opening opening;
    if (opens.isEmpty()) {
        if (!watch.waitForDrawing(popupHost, size.width(), size.height(), 30000))
            return opening;
        opening.window = popupHost;
    } else {
        const std::optional<std::uint32_t> window = watch.waitForNewWindow(opens, 30000);
        if (!window)
            return opening;
        opening.window = *window;
    }
    opening.frameMs = clock.nsecsElapsed() / 1e6;
    opening.cpuMs = (mainThreadCpuNs(pid) - cpuBefore) / 1e6;
    return opening;
}

/** The window manager's close key on the window. */
void closeWindow(const TestDisplay &display, std::uint32_t id)
{
    display.activate(windowIdText(id));
    display.xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")});
    pass(300);
}

std::optional<std::uint32_t> windowByTitle(const TestDisplay &display, const QString &title)
{
    const QStringList ids = display.xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')})
                                .value_or(QString())
                                .split(u'\n', Qt::SkipEmptyParts);
    if (ids.isEmpty())
        return std::nullopt;
    return ids.constLast().toUInt();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Spread
{
    double median;
    double low;
    double high;
};

Spread spreadOf(const std::vector<double> &values)
{
    if (values.empty())
        return {-1, -1, -1};
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return {median(values), *low, *high};
}

double ratioOf(double value, double reference)
{
    return reference > 0 ? value / reference : 0;
}

/** One opening of a window in one process, beside the reference's opening just before it. */
struct Sample
{
    int process;
    bool first;
    Opening app;
    Opening reference;
};

/** The values of one field of the samples that are (or are not) first openings, in the process
    given, or in every one. */
std::vector<double> valuesOf(const std::vector<Sample> &samples, bool first, Opening Sample::*side,
                             double Opening::*field, std::optional<int> process = std::nullopt)
{
    std::vector<double> values;
    for (const Sample &sample : samples)
        if (sample.first == first && (!process || sample.process == *process))
            values.push_back(sample.*side.*field);
    return values;
}

/** Each window's first opening and the median of its openings again, and the reference's; over
    several processes, each a median over all of them, then their ranges and the range of each
    process's own ratios. */
void printSummary(const std::map<std::string, std::vector<Sample>> &byStep, int processes)
{
    std::printf("\nwindow: first opening (main thread CPU) | again, median | reference, same run: first | again\n");
    for (const Step &step : steps) {
        const auto found = byStep.find(step.name);
        if (found == byStep.end())
            continue;
        const std::vector<Sample> &samples = found->second;
        const auto medianOf = [&](bool first, Opening Sample::*side, double Opening::*field) {
            return median(valuesOf(samples, first, side, field));
        };
        const double first = medianOf(true, &Sample::app, &Opening::frameMs);
        const double again = medianOf(false, &Sample::app, &Opening::frameMs);
        const double referenceFirst = medianOf(true, &Sample::reference, &Opening::frameMs);
        const double referenceAgain = medianOf(false, &Sample::reference, &Opening::frameMs);
        std::printf("%-24s %7.0f ms (%5.0f) | %7.0f ms (%5.0f) | %5.0f ms | %5.0f ms | ratio first %.1f, again %.1f\n",
                    step.name, first, medianOf(true, &Sample::app, &Opening::cpuMs), again,
                    medianOf(false, &Sample::app, &Opening::cpuMs), referenceFirst, referenceAgain,
                    ratioOf(first, referenceFirst), ratioOf(again, referenceAgain));
    }
    if (processes < 2)
        return;
    std::printf("\nover %d processes, medians with their range: first opening | again | reference: first | again | "
                "ratio of the medians (range of each process's own), first; again\n",
                processes);
    for (const Step &step : steps) {
        const auto found = byStep.find(step.name);
        if (found == byStep.end())
            continue;
        const std::vector<Sample> &samples = found->second;
        const auto spread = [&](bool first, Opening Sample::*side) {
            return spreadOf(valuesOf(samples, first, side, &Opening::frameMs));
        };
        std::vector<double> firstRatios, againRatios;
        for (int process = 0; process < processes; ++process) {
            const auto medianIn = [&](bool first, Opening Sample::*side) {
                return median(valuesOf(samples, first, side, &Opening::frameMs, process));
            };
            if (const double app = medianIn(true, &Sample::app); app > 0)
                firstRatios.push_back(ratioOf(app, medianIn(true, &Sample::reference)));
            if (const double app = medianIn(false, &Sample::app); app > 0)
                againRatios.push_back(ratioOf(app, medianIn(false, &Sample::reference)));
        }
        const Spread first = spread(true, &Sample::app), again = spread(false, &Sample::app),
                     referenceFirst = spread(true, &Sample::reference),
                     referenceAgain = spread(false, &Sample::reference), firstRatio = spreadOf(firstRatios),
                     againRatio = spreadOf(againRatios);
        std::printf("%-24s %4.0f ms (%3.0f-%3.0f) | %4.0f ms (%3.0f-%3.0f) | %4.0f ms (%3.0f-%3.0f) | %4.0f ms (%3.0f-%3.0f) | "
                    "%.2f (%.2f-%.2f); %.2f (%.2f-%.2f)\n",
                    step.name, first.median, first.low, first.high, again.median, again.low, again.high,
                    referenceFirst.median, referenceFirst.low, referenceFirst.high, referenceAgain.median,
                    referenceAgain.low, referenceAgain.high, ratioOf(first.median, referenceFirst.median),
                    firstRatio.low, firstRatio.high, ratioOf(again.median, referenceAgain.median), againRatio.low,
                    againRatio.high);
    }
}

/** Points the desktop's home at `home`, with `historyDays` of dense history in the data file (an
    empty file for 0), onboarding done and tracking on, and the desktop entry installed. */
void prepareHome(AppDesktop &desktop, const QTemporaryDir &home, int historyDays, bool withWorkList)
{
    desktop.setHome(home.path());
    {
        const double now = focuskit::systemNow();
        focuskit::benchmarks::dense::historyDays = historyDays;
        focuskit::AppDatabase database(focuskit::DatabaseLocation::production(), [now] { return now; });
        if (historyDays > 0)
            focuskit::benchmarks::dense::fill(database, now);
        // what the planner offers, so that "Start session" can be pressed at once
        if (withWorkList)
            database.replaceDefaultWorkList({focuskit::WorkTarget{
                QStringLiteral("WINDOW-OPEN-DEFAULT"), QString(), focuskit::TargetKind::app,
                focuskit::benchmarks::dense::workApps.value(1), std::nullopt, std::nullopt, now}});
    }
    {
        QSettings settings(home.filePath(QStringLiteral("config/Quillmark/Quillmark.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("didOnboardFocus"), true);
        settings.setValue(QStringLiteral("trackingEnabled"), true);
    }
    QDir().mkpath(home.filePath(QStringLiteral("data/applications")));
    QFile::copy(QStringLiteral(QUILLMARK_DESKTOP_ENTRY),
                home.filePath(QStringLiteral("data/applications/quillmark.desktop")));
}

/** The tour's rounds in a fresh program beside a fresh reference, each opening added to byStep;
    how many openings did not come, or none when a program did not come up. */
std::optional<int> runTour(const Options &options, const TestDisplay &display, FirstFrameWatch &watch,
                           const QString &program, int process, std::map<std::string, std::vector<Sample>> &byStep)
{
    QStringList sizes;
    for (const Step &step : steps)
        sizes.append(QStringLiteral("%1x%2").arg(step.size.width()).arg(step.size.height()));
    ChildProcess reference;
    ChildProcess app;
    if (!reference.start(QStringLiteral(QUILLMARK_WINDOW_OPEN_REFERENCE), sizes,
                         QProcessEnvironment::systemEnvironment(), ChildProcess::Output::forward)
        || !app.start(program, {}, QProcessEnvironment::systemEnvironment(), ChildProcess::Output::forward)
        || !waitForIsland(display, 30000)) {
        std::fprintf(stderr, "window-open: the application did not show its island: %s\n", qPrintable(app.errorString()));
        return std::nullopt;
    }
    pass(3000); // the start settles
    const bool several = options.processes > 1;
    if (process == 0)
        std::printf("%s; history %d days; %d rounds%s; load average %s\n", qPrintable(program),
                    std::max(1, options.historyDays.value_or(365)), options.rounds,
                    several ? qPrintable(QStringLiteral(" in each of %1 processes").arg(options.processes)) : "",
                    loadAverage().constData());
    const QString processText = several ? QStringLiteral("process %1, ").arg(process + 1) : QString();

    WindowTour tour(display, program, app.pid());
    int missed = 0;
    for (int round = 0; round < options.rounds; ++round) {
        for (const Step &step : steps) {
            const QString from = QString::fromUtf8(step.from);
            const QString opens = step.opens ? QString::fromUtf8(step.opens) : QString();
            // The reference first: its opener has the keyboard, and Space opens a plain window.
            const std::optional<std::uint32_t> opener = windowByTitle(display, QStringLiteral("Reference opener"));
            if (!opener || !display.activate(windowIdText(*opener))) {
                std::fputs("window-open: the reference did not come up\n", stderr);
                return std::nullopt;
            }
            const Opening plain = pressAndWait(display, watch, reference.pid(), QStringLiteral("Reference window"), 0, {});
            if (plain.window)
                closeWindow(display, plain.window);

            if (step.startsSession && !startSession(tour)) {
                std::fprintf(stderr, "window-open: %s: no session could be started\n", step.name);
                ++missed;
                continue;
            }
            if (from == island && !tour.openIsland()) {
                std::fprintf(stderr, "window-open: the island did not open\n");
                ++missed;
                continue;
            }
            if (step.unfold)
                tour.press(from, QString::fromUtf8(step.unfold));
            const std::optional<std::uint32_t> host = opens.isEmpty() ? windowByTitle(display, from) : std::nullopt;
            if (!tour.focus(from, QString::fromUtf8(step.control)) || (opens.isEmpty() && !host)) {
                std::fprintf(stderr, "window-open: %s: \"%s\" was not found\n", step.name, step.control);
                ++missed;
                continue;
            }
            const Opening opened = pressAndWait(display, watch, app.pid(), opens, host.value_or(0), step.size);
            if (!opened.window) {
                std::fprintf(stderr, "window-open: %s: no frame came\n", step.name);
                ++missed;
                continue;
            }
            std::printf("%sround %d, %s: %.0f ms to the first frame, main thread %.0f ms; reference %.0f ms, main "
                        "thread %.0f ms\n",
                        qPrintable(processText), round + 1, step.name, opened.frameMs, opened.cpuMs, plain.frameMs,
                        plain.cpuMs);
            byStep[step.name].push_back({process, round == 0, opened, plain});
            if (opens.isEmpty())
                display.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            else if (opens != QLatin1String(compact))
                closeWindow(display, opened.window);
            pass(500);
        }
        tour.closeWindows();
        pass(1000);
    }
    app.stop();
    return missed;
}

/** One start: from the fork to the window's MapNotify and to its first frame, and the main
    thread's CPU time up to that frame; frameMs stays negative when no frame came. */
struct Start
{
    double mapMs = -1;
    double frameMs = -1;
    double cpuMs = 0;
    QSize size;
};

Start startAndWait(FirstFrameWatch &watch, const QString &program, const QStringList &arguments,
                   const QProcessEnvironment &environment, const QString &title)
{
    using Clock = std::chrono::steady_clock;
    const auto msSince = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    watch.reset();
    ChildProcess process;
    const Clock::time_point forked = Clock::now();
    Start start;
    if (!process.start(program, arguments, environment, ChildProcess::Output::forward)) {
        std::fprintf(stderr, "window-open: %s did not start: %s\n", qPrintable(program), qPrintable(process.errorString()));
        return start;
    }
    const std::optional<std::uint32_t> window = watch.waitForNewWindow(title, 60000);
    if (!window)
        return start;
    start.frameMs = msSince(forked, Clock::now());
    start.cpuMs = mainThreadCpuNs(process.pid()) / 1e6;
    if (const auto mapped = watch.mappedAt(*window))
        start.mapMs = msSince(forked, *mapped);
    start.size = watch.size(*window);
    process.stop();
    return start;
}

/** The installed tree's program as a launcher starts it: the entry's Exec command looked up on a
    PATH that starts with the tree's bin folder (the absolute path found is started, so the
    reference's PATH stays the same). Empty when the tree holds no such program. */
QString installedProgram(const QString &prefix)
{
    const QString path = prefix + QStringLiteral("/bin:") + qEnvironmentVariable("PATH");
    const QString command = desktopEntryCommand(prefix + QStringLiteral("/share/applications/quillmark.desktop"));
    return command.isEmpty() ? QString() : QStandardPaths::findExecutable(command, path.split(u':'));
}

int measureStart(const Options &options, AppDesktop &desktop, FirstFrameWatch &watch)
{
    QTemporaryDir installed;
    QString prefix = options.prefix;
    if (prefix.isEmpty()) {
        prefix = installed.path();
        if (!quillmark::testsupport::runProgram(QStringLiteral(QUILLMARK_CMAKE),
                                                {QStringLiteral("--install"), QStringLiteral(QUILLMARK_BUILD_DIR),
                                                 QStringLiteral("--prefix"), prefix},
                                                120000)) {
            std::fputs("window-open: the build could not be installed\n", stderr);
            return 1;
        }
    }
    const QString program = installedProgram(prefix);
    if (program.isEmpty()) {
        std::fprintf(stderr, "window-open: no program named by %s/share/applications/quillmark.desktop\n",
                     qPrintable(prefix));
        return 1;
    }
    const QString reference = QStringLiteral(QUILLMARK_WINDOW_OPEN_REFERENCE);
    const std::vector<int> histories = options.historyDays ? std::vector<int>{*options.historyDays}
                                                           : std::vector<int>{0, 365, 5 * 365};
    std::printf("start of %s (from its desktop entry) beside a plain Qt Quick window; %d pairs; load average %s\n",
                qPrintable(program), options.pairs, loadAverage().constData());
    int missed = 0;
    QStringList summary;
    for (const int days : histories) {
        QTemporaryDir home;
        prepareHome(desktop, home, days, false);
        // read after the home is set: the programs must never see this process's own
        const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString history = days == 0 ? QStringLiteral("empty file") : QStringLiteral("%1 days").arg(days);
        std::vector<double> appMap, appFrame, appCpu, referenceMap, referenceFrame, referenceCpu, ratios;
        QSize islandSize(1280, 300);
        for (int pair = 0; pair <= options.pairs; ++pair) {
            const Start app = startAndWait(watch, program, {}, environment, QStringLiteral("Quillmark"));
            if (app.size.isValid())
                islandSize = app.size;
            const Start plain = startAndWait(
                watch, reference,
                {QStringLiteral("--island"), QStringLiteral("%1x%2").arg(islandSize.width()).arg(islandSize.height())},
                environment, QStringLiteral("Reference island"));
            if (app.frameMs < 0 || plain.frameMs < 0) {
                std::fprintf(stderr, "window-open: %s, pair %d: no first frame (%s)\n", qPrintable(history), pair,
                             app.frameMs < 0 ? "the island" : "the reference");
                ++missed;
                continue;
            }
            std::printf("%s, pair %d%s: island mapped %.0f ms, first frame %.0f ms (main thread %.0f ms); "
                        "reference %.0f, %.0f ms (%.0f ms)\n",
                        qPrintable(history), pair, pair == 0 ? " (warm-up, not counted)" : "", app.mapMs, app.frameMs,
                        app.cpuMs, plain.mapMs, plain.frameMs, plain.cpuMs);
            if (pair == 0)
                continue;
            appMap.push_back(app.mapMs);
            appFrame.push_back(app.frameMs);
            appCpu.push_back(app.cpuMs);
            referenceMap.push_back(plain.mapMs);
            referenceFrame.push_back(plain.frameMs);
            referenceCpu.push_back(plain.cpuMs);
            ratios.push_back(app.frameMs / plain.frameMs);
            pass(500);
        }
        const Spread frame = spreadOf(appFrame), plainFrame = spreadOf(referenceFrame), ratio = spreadOf(ratios);
        summary.append(QString::asprintf(
            "%-12s first frame %4.0f ms (%.0f-%.0f), mapped %4.0f, main thread %4.0f | reference %4.0f ms (%.0f-%.0f), "
            "mapped %4.0f, main thread %4.0f | ratio of medians %.2f, per pair %.2f-%.2f",
            qPrintable(history), frame.median, frame.low, frame.high, spreadOf(appMap).median, spreadOf(appCpu).median,
            plainFrame.median, plainFrame.low, plainFrame.high, spreadOf(referenceMap).median,
            spreadOf(referenceCpu).median, ratioOf(frame.median, plainFrame.median), ratio.low,
            ratio.high));
    }
    std::printf("\nstart to the first frame, median (range) over %d pairs:\n%s\nload average %s\n", options.pairs,
                qPrintable(summary.join(QLatin1Char('\n'))), loadAverage().constData());
    return missed == 0 ? 0 : 1;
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

    AppDesktop desktop;
    if (!desktop.start("window-open", QUILLMARK_TEST_APPS_DIR))
        return 1;
    TestDisplay &display = desktop.display;
    FirstFrameWatch watch;
    if (!watch.ok()) {
        std::fputs("window-open: the X server has no Damage extension\n", stderr);
        return 1;
    }

    if (options.start)
        return measureStart(options, desktop, watch);

    const int historyDays = std::max(1, options.historyDays.value_or(365));
    QTemporaryDir home;
    prepareHome(desktop, home, historyDays, true);

    const QString program = QFileInfo(options.app).dir().filePath(desktopEntryCommand(QUILLMARK_DESKTOP_ENTRY));
    std::map<std::string, std::vector<Sample>> byStep;
    int missed = 0;
    for (int process = 0; process < options.processes; ++process) {
        if (process > 0)
            pass(1000); // the last program's exit settles
        const std::optional<int> missedHere = runTour(options, display, watch, program, process, byStep);
        if (!missedHere)
            return 1;
        missed += *missedHere;
    }
    printSummary(byStep, options.processes);
    std::printf("load average %s\n", loadAverage().constData());
    return missed == 0 ? 0 : 1;
}
