// The one-second tick of the focus coordinator on the main thread, with fake windows, island and
// notifications over a real database file:
//
//   Tick/90/1: 90 days of history (1,000 activity changes a day, three finished sessions a day), a
//   session running for two hours with 1,000 changes, and a visible dashboard whose snapshot is
//   not stale. Each tick is one second later than the one before. Target: under 2 ms.
//   Tick/90/0: the same without a running session: what the tick costs besides the live outcome.

#include "App/Shell/Coordinator/FocusCoordinator.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "bench/ActivityHistory.h"
#include "tests/App/Fakes/FakeIslandHost.h"
#include "tests/App/Fakes/FakeNotificationSink.h"
#include "tests/App/Fakes/FakeWindowFactory.h"
#include "tests/App/Fakes/SilentActivitySource.h"
#include "tests/App/Support/DashboardLoads.h"
#include "tests/App/Support/DesktopPermissions.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace quillmark;
using namespace focuskit::benchmarks;

namespace {

void Tick(benchmark::State &state)
{
    QTemporaryDir home;
    // The production location, below a private data folder: a real WAL database file.
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", home.filePath(QStringLiteral("share")).toLocal8Bit());
    double clock = now;
    focuskit::AppDatabase database(focuskit::DatabaseLocation::production(), [&clock] { return clock; });
    database.write([&](focuskit::Connection &db) {
        ActivityHistory history;
        history.addDays(db, int(state.range(0)), true);
        history.addRunningActivity(db);
        if (state.range(1))
            ActivityHistory::insertRunningSession(db, QStringLiteral("RUNNING"), 4 * 3600);
    });

    const focuskit::Calendar calendar{QTimeZone::utc(), Qt::Monday};
    Settings settings(home.filePath(QStringLiteral("Quillmark.ini")));
    settings.setLastMaintenanceDay(focuskit::CalendarDay::key(now, calendar)); // ran earlier today
    SilentActivitySource source;
    TrackingEngine engine(database, source, now);
    test::DesktopPermissions desktop(settings.store(), home.filePath(QStringLiteral("autostart")));
    FakeWindowFactory windows;
    FakeIslandHost island;
    FakeNotificationSink notifications;
    FocusCoordinator coordinator(engine, {settings, windows, island, notifications, desktop.dependencies(), {}, calendar});
    coordinator.installIsland();
    coordinator.openDashboardWindow();
    // the dashboard's snapshot is read on a worker thread
    if (coordinator.model().hasSession() != bool(state.range(1))
        || !testsupport::waitForLoad(*coordinator.dashboardModel(), 60000) || !coordinator.dashboardModel()->snapshot()) {
        state.SkipWithError("the running session or the dashboard did not load");
        return;
    }

    // Without a session nothing in the tick depends on the second, and the many fast iterations
    // would run past midnight (a new day reloads the dashboard and runs the maintenance).
    const double step = state.range(1) ? 1.0 : 0.0;
    for (auto _ : state) {
        clock += step;
        coordinator.tick();
    }
    if (coordinator.model().live().has_value() != bool(state.range(1))
        || coordinator.dashboardModel()->snapshot()->generatedAt != now)
        state.SkipWithError("the tick did not compute the outcome, or reloaded the dashboard");
}
BENCHMARK(Tick)->Args({90, 1})->Args({90, 0})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
