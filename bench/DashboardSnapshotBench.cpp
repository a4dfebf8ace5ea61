// Builds the dashboard snapshot over a database with dense history (DashboardHistory.h).
// `--history-days=N` sets how many days of history (default 365).

#include "bench/DashboardHistory.h"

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

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
