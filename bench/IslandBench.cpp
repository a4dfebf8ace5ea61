// What the island itself does each second of a running session, on top of the coordinator's tick:
// the view model reads the time (clock text, progress, the clock side's width) and the collapsed
// island is rendered (software renderer, offscreen, read back into an image, which costs more
// than showing it). Target: under 1 % of one core, that is under 10 ms per second.

#include "App/Island/IslandPanel.h"
#include "App/Island/IslandViewModel.h"
#include "App/Shared/Windows/QmlEngineSetup.h"
#include "App/Shell/Models/DailyShipModel.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Settings/Settings.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Fakes/FakeIslandWindow.h"
#include "tests/App/Fakes/FakeMotionPreference.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include <benchmark/benchmark.h>

Q_IMPORT_QML_PLUGIN(QuillmarkPlugin)

using namespace quillmark;

namespace {

focuskit::Session runningSession(double startedAt)
{
    focuskit::Session session;
    session.id = QStringLiteral("RUNNING");
    session.startedAt = startedAt;
    session.plannedSeconds = 3600;
    return session;
}

void IslandSecond(benchmark::State &state)
{
    double clock = 1'700'000'000;
    focuskit::AppDatabase database(focuskit::DatabaseLocation::inMemory(), [&clock] { return clock; });
    focuskit::Goal goal;
    goal.id = QStringLiteral("GOAL");
    goal.name = QStringLiteral("Writing");
    goal.colorHex = QStringLiteral("#4CD676");
    focuskit::WorkTarget target{QStringLiteral("T"), goal.id, focuskit::TargetKind::app,
                                QStringLiteral("org.example.Editor"), std::nullopt, std::nullopt, clock};
    focuskit::Session session = runningSession(clock);
    session.goalId = goal.id;
    database.startSession(session, goal, {target});

    QTemporaryDir folder;
    Settings settings(folder.filePath(QStringLiteral("Quillmark.ini")));
    FocusModel model({database, settings, [](const QString &) { return std::nullopt; }});
    FakeIslandWindow window;
    FakeMotionPreference motion;
    IslandViewModel *viewModel = nullptr;
    IslandPanel panel(window, nullptr, [&viewModel] { return viewModel->facts(); });
    DailyShipModel cargo(database);
    IslandViewModel islandModel(model, cargo, panel, {}, QString());
    viewModel = &islandModel;
    islandModel.setControlsLoaded(); // as once the island has drawn
    panel.install();

    QQmlEngine engine;
    prepareQmlEngine(engine);
    QQuickView view(&engine, nullptr);
    view.setColor(Qt::transparent);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(&islandModel)},
                               {QStringLiteral("motion"), QVariant::fromValue<MotionPreference *>(&motion)}});
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Quillmark/Island/FocusIslandView.qml")));
    view.resize(panel.placement()->frame.size());
    view.show();

    for (auto _ : state) {
        clock += 1;
        islandModel.advanceClock();
        panel.layout();
        benchmark::DoNotOptimize(view.grabWindow());
    }
}
BENCHMARK(IslandSecond)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
