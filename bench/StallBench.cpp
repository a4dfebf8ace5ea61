// The longest the main thread stops answering (no input, repaint or tracking) on a long history
// kept for ever: dense history (DashboardHistory.h) with all its raw activity, by default 5 years
// (`--history-days=1825`: 730,000 intervals). Each case runs once on a fresh copy of one filled
// file; its time is the longest stall, and `reference_ms` a same-run measure to read it against:
// - Start: opening the file, the focus snapshot and the tracker's open interval; reference: the
//   same on a new, empty file.
// - StartWhileHeld: one try of the start's opening while another connection holds the file in
//   BEGIN EXCLUSIVE, waiting for the lock as the focus stack's build does (not at all); a launch
//   makes up to three such tries, each half second while the file is held. Reference: the same try
//   with the usual lock wait, which every start's try waited out before.
// - Prune: the daily maintenance as the application runs it (DailyMaintenance), keeping 30 days;
//   the stall is the longest gap of the event loop. Reference: the same maintenance in one write
//   on the main thread. `wal_mb`: the -wal's size once it ended.
// - DailyCheck: the same with nothing to prune (the damage check and the rollups); reference: the
//   check on the main thread.
// - FirstMaintenance: the same on a file whose maintenance never ran (no record of a last run),
//   which rolls up every past day; reference: that maintenance in one write on the main thread.
// - InsightsOpen: the first 90-day dashboard snapshot of a fresh handle; reference: a refresh.
// - CompactDashboardOpen, QuarterDashboardOpen: a dashboard window's model made on a fresh handle,
//   at 30 days (the compact dashboard) and at 90 days, as the coordinator makes it; the stall is
//   the longest gap of the event loop until its snapshot is shown. Reference: the same first
//   snapshot built on the main thread.
// - BeatsDuringDashboardRead: a 90-day dashboard's first snapshot read on a thread as the
//   dashboard's model reads it (its own connection) while the main thread writes a heartbeat every
//   20 ms, as the tracker does; the time is the longest heartbeat write. Reference: the same with
//   the snapshot read through the shared connection, where each write waits for the whole read.
// - DeleteEverything: the settings' delete as the application runs it (EverythingEraser, on a
//   worker); the stall is the longest gap of the event loop. Reference: the same erase on the
//   main thread.
// - FirstStartPrune: the program's start after a long absence, as its coordinator runs it (fake
//   windows, island and notifications; a silent activity source), with the retention just set to
//   30 days: the coordinator and the tracker are made, then the ticker's first tick starts the
//   day's maintenance, which runs amid the ticks. Its time is the longest stretch in which the
//   main thread never slept (BusyWatch: running or waiting on the disk, as a sampler of its state
//   sees it), from the ticker's start until the maintenance ended: an event loop that turns between
//   writes but never waits is busy all along. `start_ms`: the making of the coordinator, before.
//   Reference: the same prune in one write on the main thread.

#include "App/Shell/Coordinator/FocusCoordinator.h"
#include "App/Shell/Maintenance/DailyMaintenance.h"
#include "App/Shell/Maintenance/EverythingEraser.h"
#include "App/Shell/Models/DashboardModel.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Tracking/TrackingEngine.h"
#include "bench/DashboardHistory.h"
#include "FocusKit/Facade/DashboardReader.h"
#include "FocusKit/Storage/Files/DatabaseFile.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Storage/Stores/HeartbeatStore.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "tests/App/Fakes/FakeIslandHost.h"
#include "tests/App/Fakes/FakeNotificationSink.h"
#include "tests/App/Fakes/FakeWindowFactory.h"
#include "tests/App/Fakes/SilentActivitySource.h"
#include "tests/App/Support/DesktopPermissions.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <unistd.h>

using namespace focuskit;
using namespace focuskit::benchmarks::dense;

namespace {

const DatabaseLocation workLocation()
{
    return DatabaseLocation::temporary(QStringLiteral("stall-bench-%1").arg(QCoreApplication::applicationPid()));
}

void removeFiles(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm", "-owner"})
        QFile::remove(path + QLatin1String(suffix));
}

/** The filled history as one consistent file, made once. */
const QString &templatePath()
{
    static const QString path = [] {
        const QString target = *DatabaseLocation::temporary(
            QStringLiteral("stall-template-%1").arg(QCoreApplication::applicationPid())).path();
        removeFiles(target);
        // kept for ever until now, maintained every day: yesterday's run is recorded
        fixture().database->runMaintenance(benchNow - 86400, 0, calendar);
        fixture().database->writer().writeWithoutTransaction(
            [&](Connection &db) { db.execute(QStringLiteral("VACUUM INTO ?"), {target}); });
        return target;
    }();
    return path;
}

/** A fresh copy of the history at the work location, opened as the application opens it. */
std::unique_ptr<AppDatabase> openCopy()
{
    const QString path = *workLocation().path();
    removeFiles(path);
    QFile::copy(templatePath(), path);
    return std::make_unique<AppDatabase>(workLocation(), [] { return benchNow; });
}

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

/** The longest gap between two turns of the event loop from `start` on until the loop it is
    handed quits. */
double longestStallUntil(const std::function<void(QEventLoop &)> &start)
{
    QEventLoop loop;
    QElapsedTimer since;
    double longest = 0;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest = std::max(longest, double(since.nsecsElapsed()) / 1e6);
        since.restart();
    });
    since.start();
    probe.start();
    start(loop);
    loop.exec();
    return std::max(longest, double(since.nsecsElapsed()) / 1e6);
}

/** The longest gap between two turns of the event loop while `start` runs and until `finished`
    is emitted by `sender`. */
template<typename Sender>
double longestStall(const Sender *sender, void (Sender::*finished)(), const std::function<void()> &start)
{
    return longestStallUntil([&](QEventLoop &loop) {
        QObject::connect(sender, finished, &loop, &QEventLoop::quit);
        start();
    });
}

/** Samples the scheduling state of the thread that made it every 2 ms, on a thread of its own,
    until stopped: the longest run of samples in which it was running or waiting on the disk, never
    asleep. Linux's /proc. */
class BusyWatch
{
public:
    BusyWatch()
        : m_path(QStringLiteral("/proc/self/task/%1/stat").arg(::gettid()))
        , m_sampler([this] { sample(); })
    {
    }
    ~BusyWatch() { stop(); }

    /** Stops sampling; the longest busy stretch in milliseconds. */
    double stop()
    {
        m_stop = true;
        if (m_sampler.joinable())
            m_sampler.join();
        return m_longestMs;
    }

private:
    void sample()
    {
        QElapsedTimer clock;
        clock.start();
        qint64 busySince = -1; // none while asleep
        while (!m_stop) {
            QFile stat(m_path);
            if (stat.open(QIODevice::ReadOnly)) {
                const QByteArray text = stat.readAll();
                // the state follows the command's closing parenthesis
                const char state = text.size() > text.lastIndexOf(')') + 2 ? text.at(text.lastIndexOf(')') + 2) : 'S';
                const qint64 nowNs = clock.nsecsElapsed();
                if (state == 'R' || state == 'D') {
                    if (busySince < 0)
                        busySince = nowNs;
                    m_longestMs = std::max(m_longestMs, double(nowNs - busySince) / 1e6);
                } else {
                    busySince = -1;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    QString m_path;
    std::atomic_bool m_stop = false;
    double m_longestMs = 0;
    std::thread m_sampler;
};

void report(benchmark::State &state, double stallMs, double referenceMs)
{
    state.SetIterationTime(stallMs / 1e3);
    state.counters["reference_ms"] = referenceMs;
    state.SetLabel(QStringLiteral("%1 days kept").arg(historyDays).toStdString());
}

void BM_Start(benchmark::State &state)
{
    templatePath();
    for (auto _ : state) {
        const auto start = [](const DatabaseLocation &location) {
            return millisecondsOf([&] {
                AppDatabase database(location, [] { return benchNow; });
                benchmark::DoNotOptimize(database.focusSnapshot(benchNow, calendar));
                benchmark::DoNotOptimize(database.read([](Connection &db) { return IntervalStore::latestOpen(db); }));
            });
        };
        const QString path = *workLocation().path();
        removeFiles(path);
        const double empty = start(workLocation());
        removeFiles(path);
        QFile::copy(templatePath(), path);
        report(state, start(workLocation()), empty);
    }
}
BENCHMARK(BM_Start)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartWhileHeld(benchmark::State &state)
{
    templatePath();
    for (auto _ : state) {
        const QString path = *workLocation().path();
        removeFiles(path);
        QFile::copy(templatePath(), path);
        Connection other = Connection::openFile(path);
        other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        const auto tryToOpen = [&state](int lockWaitMs) {
            return millisecondsOf([&] {
                try {
                    AppDatabase database(workLocation(), [] { return benchNow; }, lockWaitMs);
                    state.SkipWithError("the held file opened");
                } catch (const std::exception &) {
                }
            });
        };
        const double usual = tryToOpen(Connection::busyWaitMs);
        report(state, tryToOpen(0), usual);
    }
}
BENCHMARK(BM_StartWhileHeld)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

double maintenanceStall(AppDatabase &database, int retentionDays)
{
    quillmark::DailyMaintenance maintenance(database, calendar);
    return longestStall(&maintenance, &quillmark::DailyMaintenance::finished,
                        [&] { maintenance.start(benchNow, retentionDays); });
}

/** The prune to 30 days in one write on the main thread, on a copy; `database` is then a fresh copy. */
double pruneInOneWrite(std::unique_ptr<AppDatabase> &database)
{
    database = openCopy();
    const double oneWrite = millisecondsOf([&] { database->runMaintenance(benchNow, 30, calendar); });
    database.reset(); // closed before its file is replaced
    database = openCopy();
    return oneWrite;
}

void BM_Prune(benchmark::State &state)
{
    templatePath();
    for (auto _ : state) {
        std::unique_ptr<AppDatabase> database;
        const double oneWrite = pruneInOneWrite(database);
        const double stall = maintenanceStall(*database, 30);
        state.counters["wal_mb"] = double(QFileInfo(*workLocation().path() + QStringLiteral("-wal")).size()) / 1e6;
        report(state, stall, oneWrite);
    }
}
BENCHMARK(BM_Prune)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DailyCheck(benchmark::State &state)
{
    templatePath();
    for (auto _ : state) {
        auto database = openCopy();
        const double onMainThread = millisecondsOf(
            [&] { database->read([](Connection &db) { DatabaseFile::checkIntact(db); }); });
        report(state, maintenanceStall(*database, 0), onMainThread);
    }
}
BENCHMARK(BM_DailyCheck)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstMaintenance(benchmark::State &state)
{
    templatePath();
    const auto neverMaintained = [] {
        auto database = openCopy();
        database->write([](Connection &db) { db.execute(QStringLiteral("DELETE FROM maintenance")); });
        return database;
    };
    for (auto _ : state) {
        auto database = neverMaintained();
        const double oneWrite = millisecondsOf([&] { database->runMaintenance(benchNow, 0, calendar); });
        database.reset(); // closed before its file is replaced
        database = neverMaintained();
        report(state, maintenanceStall(*database, 0), oneWrite);
    }
}
BENCHMARK(BM_FirstMaintenance)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_InsightsOpen(benchmark::State &state)
{
    templatePath();
    for (auto _ : state) {
        auto database = openCopy();
        const auto open = [&] {
            benchmark::DoNotOptimize(database->dashboardSnapshot(DashboardSnapshot::Range::quarter, benchNow, calendar));
        };
        const double first = millisecondsOf(open);
        report(state, first, millisecondsOf(open));
    }
}
BENCHMARK(BM_InsightsOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/** A dashboard window's model made as the coordinator makes it on a fresh handle, at `range`; the
    longest gap of the event loop until its snapshot is shown. Reference: that first snapshot
    built on the main thread, as the model did before. */
void dashboardOpen(benchmark::State &state, DashboardSnapshot::Range range)
{
    templatePath();
    for (auto _ : state) {
        auto database = openCopy();
        const double onMainThread =
            millisecondsOf([&] { benchmark::DoNotOptimize(database->dashboardSnapshot(range, benchNow, calendar)); });
        database.reset();
        database = openCopy();
        std::unique_ptr<quillmark::DashboardModel> model;
        const double stall = longestStallUntil([&](QEventLoop &loop) {
            model = std::make_unique<quillmark::DashboardModel>(*database, calendar);
            if (range != model->range())
                model->setRange(range);
            QObject::connect(model.get(), &quillmark::DashboardModel::loaded, &loop, &QEventLoop::quit);
        });
        if (!model->snapshot())
            state.SkipWithError("no snapshot arrived");
        report(state, stall, onMainThread);
    }
}

void BM_CompactDashboardOpen(benchmark::State &state)
{
    dashboardOpen(state, DashboardSnapshot::Range::month);
}
BENCHMARK(BM_CompactDashboardOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_QuarterDashboardOpen(benchmark::State &state)
{
    dashboardOpen(state, DashboardSnapshot::Range::quarter);
}
BENCHMARK(BM_QuarterDashboardOpen)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/** The longest of the heartbeats the main thread writes every 20 ms, as the tracker does, while
    `read` runs on another thread. */
double longestBeatDuring(AppDatabase &database, const std::function<void()> &read)
{
    std::atomic_bool done = false;
    std::thread reader([&] {
        read();
        done = true;
    });
    double longest = 0;
    while (!done) {
        longest = std::max(longest, millisecondsOf([&] {
            database.write([](Connection &db) { HeartbeatStore::beat(benchNow, db); });
        }));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    reader.join();
    return longest;
}

/** A 90-day dashboard's first snapshot built on its model's worker while the main thread writes a
    heartbeat every 20 ms: the longest heartbeat write. Reference: the same with the snapshot read
    through the shared connection (AppDatabase::dashboardSnapshot on a thread). */
void BM_BeatsDuringDashboardRead(benchmark::State &state)
{
    templatePath();
    for (auto _ : state) {
        auto database = openCopy();
        const double shared = longestBeatDuring(*database, [&] {
            benchmark::DoNotOptimize(database->dashboardSnapshot(DashboardSnapshot::Range::quarter, benchNow, calendar));
        });
        database.reset();
        database = openCopy();
        DashboardReader reader(*database);
        const double own = longestBeatDuring(*database, [&] {
            benchmark::DoNotOptimize(reader.snapshot(DashboardSnapshot::Range::quarter, benchNow, calendar));
        });
        report(state, own, shared);
    }
}
BENCHMARK(BM_BeatsDuringDashboardRead)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DeleteEverything(benchmark::State &state)
{
    templatePath();
    for (auto _ : state) {
        auto database = openCopy();
        const double onMainThread = millisecondsOf([&] { database->deleteEverything(); });
        database.reset(); // closed before its file is replaced
        database = openCopy();
        quillmark::EverythingEraser eraser(*database);
        report(state, longestStall(&eraser, &quillmark::EverythingEraser::finished, [&] { eraser.start(); }),
               onMainThread);
    }
}
BENCHMARK(BM_DeleteEverything)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstStartPrune(benchmark::State &state)
{
    templatePath();
    for (auto _ : state) {
        std::unique_ptr<AppDatabase> database;
        const double oneWrite = pruneInOneWrite(database);
        QTemporaryDir home;
        quillmark::Settings settings(home.filePath(QStringLiteral("Quillmark.ini")));
        settings.setRetentionDays(30);
        settings.setDayKeysZone(QString::fromUtf8(calendar.timeZone.id()));
        settings.setLastMaintenanceDay(CalendarDay::key(benchNow - 86400, calendar));
        quillmark::SilentActivitySource source;
        quillmark::test::DesktopPermissions desktop(settings.store(), home.filePath(QStringLiteral("autostart")));
        quillmark::FakeWindowFactory windows;
        quillmark::FakeIslandHost island;
        quillmark::FakeNotificationSink notifications;
        std::unique_ptr<quillmark::TrackingEngine> engine;
        std::unique_ptr<quillmark::FocusCoordinator> coordinator;
        const double startMs = millisecondsOf([&] {
            engine = std::make_unique<quillmark::TrackingEngine>(*database, source, benchNow);
            coordinator = std::make_unique<quillmark::FocusCoordinator>(
                *engine, quillmark::FocusCoordinator::Services{settings, windows, island, notifications,
                                                               desktop.dependencies(), {}, calendar});
            coordinator->installIsland();
        });
        QEventLoop loop;
        QObject::connect(&coordinator->maintenance(), &quillmark::DailyMaintenance::finished, &loop, &QEventLoop::quit);
        BusyWatch busy;
        coordinator->startTicker();
        engine->start();
        loop.exec();
        const double stall = busy.stop();
        state.counters["start_ms"] = startMs;
        if (settings.lastMaintenanceDay() != CalendarDay::key(benchNow, calendar))
            state.SkipWithError("the maintenance did not run");
        coordinator.reset();
        engine.reset();
        report(state, stall, oneWrite);
    }
}
BENCHMARK(BM_FirstStartPrune)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    historyDays = 1825;
    retainedDays = std::numeric_limits<int>::max(); // kept for ever
    const int result = runBenchmarks(argc, argv);
    removeFiles(*workLocation().path());
    removeFiles(templatePath());
    return result;
}
