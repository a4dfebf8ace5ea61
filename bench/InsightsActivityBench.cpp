// The apps and websites card on a keystroke: InsightsActivityListModel filtering and sorting its
// entries again after the search text, the filter or the order changed, as the card does on each
// edit (the rows themselves are made only for what the list view shows).
//
//   Query/<n>: alternately "o" and "or" typed over n entries, half apps, half websites.
//   Sort/<n>: the order flipped between "Most used" and "Most drift" over n entries.
//   Target: under 2 ms for 2,000 entries.

#include "App/Dashboard/Cards/InsightsActivityListModel.h"

#include <benchmark/benchmark.h>

using namespace quillmark;

namespace {

std::vector<focuskit::DashboardSnapshot::Activity> activities(int count)
{
    std::vector<focuskit::DashboardSnapshot::Activity> result;
    result.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        focuskit::DashboardSnapshot::Activity activity;
        if (i % 2 == 0) {
            activity.bundleId = QStringLiteral("org.example.Tool%1").arg(i);
            activity.label = QStringLiteral("Tool %1 für Ärzte").arg(i);
            activity.id = QStringLiteral("app:") + *activity.bundleId;
        } else {
            activity.host = QStringLiteral("site%1.example.org").arg(i);
            activity.label = *activity.host;
            activity.id = QStringLiteral("site:") + *activity.host;
        }
        // many equal totals, so ties are broken by id
        activity.focusedSeconds = (i * 37) % 900;
        activity.driftSeconds = (i * 11) % 120;
        activity.sessions = 1 + i % 5;
        result.push_back(std::move(activity));
    }
    return result;
}

void Query(benchmark::State &state)
{
    InsightsActivityListModel model(false);
    model.setActivities(activities(int(state.range(0))), focuskit::DashboardSnapshot::Range::quarter);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        model.setQuery(longer ? QStringLiteral("or") : QStringLiteral("o"));
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(Query)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void Sort(benchmark::State &state)
{
    InsightsActivityListModel model(false);
    model.setActivities(activities(int(state.range(0))), focuskit::DashboardSnapshot::Range::quarter);
    bool byDrift = false;
    for (auto _ : state) {
        byDrift = !byDrift;
        model.setSortByDrift(byDrift);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(Sort)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
