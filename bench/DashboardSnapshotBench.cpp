// Builds the dashboard snapshot over a database with dense history (DashboardHistory.h).
// `--history-days=N` sets how many days of history (default 365).
// DashboardSnapshot is a refresh of an open dashboard (the connection and whatever it keeps are
// warm); DashboardFirstOpen is the first snapshot of a fresh AppDatabase on the same file, as at a
// launch (the file itself stays in the system's cache).
// DeleteEverything erases such a file as the settings' delete does: the erase, VACUUM and the
// checkpoint, each iteration on a freshly filled file.

#include "bench/DashboardHistory.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

using namespace focuskit;

namespace {

using namespace focuskit::benchmarks::dense;

void BM_DashboardSnapshot(benchmark::State &state)
{
    const auto range = DashboardSnapshot::Range(state.range(0));
    AppDatabase &database = *fixture().database;
    for (auto _ : state) {
        DashboardSnapshot snapshot = database.dashboardSnapshot(range, benchNow, calendar);
        benchmark::DoNotOptimize(snapshot);
    }
    state.SetLabel(QStringLiteral("%1 days of history").arg(historyDays).toStdString());
}
BENCHMARK(BM_DashboardSnapshot)
    ->Arg(int(DashboardSnapshot::Range::week))
    ->Arg(int(DashboardSnapshot::Range::month))
    ->Arg(int(DashboardSnapshot::Range::quarter))
    ->Unit(benchmark::kMillisecond);

void BM_DashboardFirstOpen(benchmark::State &state)
{
    const auto range = DashboardSnapshot::Range(state.range(0));
    const DatabaseLocation location = fixture().location();
    for (auto _ : state) {
        state.PauseTiming();
        auto database = std::make_unique<AppDatabase>(location, [] { return benchNow; });
        state.ResumeTiming();
        DashboardSnapshot snapshot = database->dashboardSnapshot(range, benchNow, calendar);
        benchmark::DoNotOptimize(snapshot);
        state.PauseTiming();
        database.reset();
        state.ResumeTiming();
    }
    state.SetLabel(QStringLiteral("%1 days of history").arg(historyDays).toStdString());
}
BENCHMARK(BM_DashboardFirstOpen)
    ->Arg(int(DashboardSnapshot::Range::week))
    ->Arg(int(DashboardSnapshot::Range::month))
    ->Arg(int(DashboardSnapshot::Range::quarter))
    ->Unit(benchmark::kMillisecond);

void BM_DeleteEverything(benchmark::State &state)
{
    const DatabaseLocation location =
        DatabaseLocation::temporary(QStringLiteral("delete-bench-%1").arg(QCoreApplication::applicationPid()));
    const QString path = *location.path();
    const auto removeFiles = [&] {
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
    };
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        removeFiles();
        auto database = std::make_unique<AppDatabase>(location, [] { return benchNow; });
        fill(*database);
        database->writer().writeWithoutTransaction(
            [](Connection &db) { db.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")); });
        bytes = QFileInfo(path).size();
        state.ResumeTiming();

        database->deleteEverything();

        state.PauseTiming();
        database.reset();
        removeFiles();
        state.ResumeTiming();
    }
    state.SetLabel(QStringLiteral("%1 days of history, %2 MB file").arg(historyDays).arg(double(bytes) / 1e6, 0, 'f', 1)
                       .toStdString());
}
BENCHMARK(BM_DeleteEverything)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
