// The dashboard presenter's update from a snapshot over the snapshot benchmark's dense history
// (DashboardHistory.h): a new 90-day snapshot, and the same one again, which must touch no list.
// `--history-days=N` sets how many days of history (default 365).

#include "App/Dashboard/DashboardPresenter.h"
#include "App/Shell/Models/DashboardModel.h"
#include "bench/DashboardHistory.h"

#include <QAbstractItemModel>

#include <benchmark/benchmark.h>

#include <initializer_list>

using namespace focuskit;
using namespace focuskit::benchmarks::dense;

namespace {

using Range = DashboardSnapshot::Range;

struct Presenter
{
    quillmark::DashboardModel model{*fixture().database, calendar};
    quillmark::DashboardPresenter presenter{model, {}};
    int listSignals = 0;

    Presenter()
    {
        model.setRange(Range::quarter);
        for (QAbstractItemModel *list : std::initializer_list<QAbstractItemModel *>{
                 presenter.goals(), presenter.compactGoals(), presenter.compactRecents(), presenter.behaviour()->thieves(),
                 presenter.behaviour()->advice(), presenter.donut()->slices(), presenter.wall(), presenter.recents(),
                 presenter.unlogged(), presenter.activities(), presenter.compactActivities()}) {
            QObject::connect(list, &QAbstractItemModel::modelReset, [this] { ++listSignals; });
            QObject::connect(list, &QAbstractItemModel::dataChanged, [this] { ++listSignals; });
        }
    }
};

void BM_PresentNewQuarter(benchmark::State &state)
{
    Presenter p;
    // two snapshots a day apart, shown in turn: every list has something new
    const std::optional<DashboardSnapshot> snapshots[] = {
        fixture().database->dashboardSnapshot(Range::quarter, benchNow, calendar),
        fixture().database->dashboardSnapshot(Range::quarter, benchNow - 86400, calendar)};
    int turn = 0;
    for (auto _ : state) {
        p.presenter.present(snapshots[turn]);
        turn = 1 - turn;
    }
}
BENCHMARK(BM_PresentNewQuarter)->Unit(benchmark::kMillisecond);

void BM_PresentUnchangedQuarter(benchmark::State &state)
{
    Presenter p;
    const std::optional<DashboardSnapshot> snapshot = fixture().database->dashboardSnapshot(Range::quarter, benchNow, calendar);
    p.presenter.present(snapshot);
    p.listSignals = 0;
    for (auto _ : state)
        p.presenter.present(snapshot);
    state.counters["listSignals"] = p.listSignals; // must stay 0
    if (p.listSignals != 0)
        state.SkipWithError("an unchanged snapshot changed a list");
}
BENCHMARK(BM_PresentUnchangedQuarter)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
