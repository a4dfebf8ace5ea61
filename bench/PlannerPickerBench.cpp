// The work picker's app filter per keystroke: PlannerAppListModel::filtered over an installed list
// of N apps, with a query that matches about one app in ten, and with "Selected only" on.

#include "App/Planner/PlannerAppListModel.h"

#include <benchmark/benchmark.h>

#include <QSet>

using namespace quillmark;

namespace {

QList<InstalledApp> installedApps(int count)
{
    static const char *const words[] = {"Text", "Editor", "Chat", "Files", "Music", "Photos", "Terminal",
                                        "Calendar", "Mail", "Notes"};
    QList<InstalledApp> apps;
    apps.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("%1 %2 Ünïcode %3").arg(QString::fromLatin1(words[i % 10])).arg(i).arg(
            QString::fromLatin1(words[(i / 10) % 10]));
        apps.append({QStringLiteral("org.example.App%1").arg(i), name});
    }
    return apps;
}

void filterPerKeystroke(benchmark::State &state)
{
    const QList<InstalledApp> apps = installedApps(int(state.range(0)));
    const bool selectedOnly = state.range(1) != 0;
    QSet<QString> selected;
    for (int i = 0; i < apps.size(); i += 50)
        selected.insert(apps[i].bundleId);
    const QString query = QStringLiteral("  ediTOR ");
    qsizetype shown = 0;
    for (auto _ : state) {
        const QList<InstalledApp> rows = PlannerAppListModel::filtered(apps, query, selectedOnly, selected);
        shown = rows.size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = double(shown);
}

} // namespace

BENCHMARK(filterPerKeystroke)->Args({200, 0})->Args({2000, 0})->Args({2000, 1})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
