// CPU cost of one focus change in the tracker: the activity source builds a snapshot, the engine
// hands it to the interval writer, which closes the open interval and inserts the next one in one
// write to a real database file (WAL). The fakes stand in for X11 only; see
// bench/tracking-driver-cost for the same figure measured on the real X11 path.
#include "App/Tracking/TrackingEngine.h"
#include "App/Tracking/WorkspaceActivitySource.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Fakes/FakeFrontmostAppMonitor.h"
#include "tests/App/Fakes/FakeInputIdleSource.h"
#include "tests/App/Fakes/FakeSessionStateMonitor.h"
#include "tests/App/Fakes/FakeTabPoller.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

using namespace quillmark;

namespace {
struct Tracker
{
    double now = 1'700'000'000;
    focuskit::AppDatabase database{
        focuskit::DatabaseLocation::temporary(QStringLiteral("bench-%1").arg(QCoreApplication::applicationPid())),
        [this] { return now; }};
    FakeFrontmostAppMonitor frontmost;
    FakeInputIdleSource input;
    FakeSessionStateMonitor session;
    FakeTabPoller tabs;
    WorkspaceActivitySource source{frontmost, input, session, tabs, [this] { return now; }};
    std::unique_ptr<TrackingEngine> engine;

    Tracker()
    {
        engine = std::make_unique<TrackingEngine>(database, source, now);
        engine->start();
    }
    ~Tracker()
    {
        engine.reset();
        const QString path = *focuskit::DatabaseLocation::temporary(
                                  QStringLiteral("bench-%1").arg(QCoreApplication::applicationPid())).path();
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path + suffix);
    }
};

const AppIdentity editor{QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"), 100};
const AppIdentity terminal{QStringLiteral("org.gnome.Terminal"), QStringLiteral("Terminal"), 200};
} // namespace

// Alternates two apps: every iteration is a change of identity, so one write.
static void BM_FocusChange(benchmark::State &state)
{
    Tracker tracker;
    bool flip = false;
    for (auto _ : state) {
        tracker.now += 1;
        tracker.frontmost.setCurrent((flip = !flip) ? editor : terminal);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FocusChange);

// A lock and an unlock into the same app: two changes of state, so two writes per iteration.
static void BM_LockUnlock(benchmark::State &state)
{
    Tracker tracker;
    tracker.frontmost.setCurrent(editor);
    for (auto _ : state) {
        tracker.now += 1;
        tracker.session.setLocked(true);
        tracker.session.setLocked(false);
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_LockUnlock);

// A snapshot that repeats the open identity (a wake or unlock into the same app, a return from
// idle) must cost no database access at all.
static void BM_RepeatedIdentity(benchmark::State &state)
{
    Tracker tracker;
    tracker.frontmost.setCurrent(editor);
    for (auto _ : state) {
        tracker.now += 1;
        tracker.session.simulateWake();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RepeatedIdentity);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
