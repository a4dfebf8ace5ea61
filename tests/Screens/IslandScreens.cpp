#include "tests/Screens/IslandScreens.h"

#include "App/Island/IslandPanel.h"
#include "App/Island/IslandViewModel.h"
#include "App/Planner/PlannerContext.h"
#include "App/Shared/Text/StorageFailure.h"
#include "App/Shell/Models/DailyShipModel.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Main/QuickWindowHandle.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Shell/Coordinator/UnseenSitesNotice.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Fakes/FakeIslandWindow.h"
#include "tests/App/Fakes/FakeMotionPreference.h"
#include "tests/Demo/DemoDatabase.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <stdexcept>

namespace quillmark::screens {

namespace {

// Everything one island screen is built from; a child of its window, so it goes with it.
class IslandParts : public QObject
{
public:
    IslandParts(focuskit::AppDatabase *database, QObject *parent)
        : QObject(parent)
        , m_ownDatabase(database ? nullptr
                                 : std::make_unique<focuskit::AppDatabase>(focuskit::DatabaseLocation::inMemory()))
        , m_settings(m_folder.filePath(QStringLiteral("Quillmark.ini")))
        , model({database ? *database : *m_ownDatabase, m_settings, [](const QString &) { return std::nullopt; }})
        , cargo(database ? *database : *m_ownDatabase, demo::demoCalendar())
        , panel(window, nullptr, [this] { return viewModel.facts(); })
        , viewModel(model, cargo, panel, {}, QString())
        , planner({model, m_settings, &cargo, {}, {}, {}, {}})
    {
    }

    /** The island's own database; none when it shows another. */
    focuskit::AppDatabase *ownDatabase() const { return m_ownDatabase.get(); }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<focuskit::AppDatabase> m_ownDatabase;
    Settings m_settings;

public:
    FocusModel model;
    DailyShipModel cargo;
    FakeIslandWindow window;
    FakeMotionPreference motion;
    IslandPanel panel;
    IslandViewModel viewModel;
    PlannerContext planner;
};

// database: none for an empty one of the island's own.
std::unique_ptr<QuickWindowHandle> openIsland(ScreenContext &context, focuskit::AppDatabase *database, bool expanded,
                                              bool updateWaiting, const std::function<void(FocusModel &)> &trouble = {})
{
    auto view = std::make_unique<QQuickView>(&context.engine, nullptr);
    auto *parts = new IslandParts(database, view.get());
    if (trouble)
        trouble(parts->model);
    // a still picture: every animation at its end, the cargo's cubes faded in
    parts->motion.setReduce(true);
    parts->model.islandState().setIslandExpanded(expanded);
    // the work list onboarding stores, which the planner opens with
    if (focuskit::AppDatabase *own = parts->ownDatabase()) {
        own->replaceDefaultWorkList(
            {{QStringLiteral("W1"), QString(), focuskit::TargetKind::app, QStringLiteral("org.example.Editor"), {}, {}, 0},
             {QStringLiteral("W2"), QString(), focuskit::TargetKind::site, {}, QStringLiteral("github.com"), {}, 0}});
    }
    // as the coordinator does when the island expands
    parts->cargo.reload(parts->model.session());
    if (updateWaiting)
        parts->model.islandState().setPendingUpdateVersion(context.names.updateVersion);
    // the screen the screens are rendered on, with a 32 px top panel and no notch, as most Linux
    // desktops are
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        parts->window.reading = NotchGeometry::readScreen(*screen);
    parts->window.reading->availableGeometry.setTop(32);
    parts->panel.install();
    parts->viewModel.setControlsLoaded(); // as once the island has drawn
    // over a light desktop, where an island that leaves its outline shows
    view->setColor(QColor(0xDC, 0xE3, 0xEA));
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(&parts->viewModel)},
                                {QStringLiteral("motion"), QVariant::fromValue<MotionPreference *>(&parts->motion)},
                                {QStringLiteral("planner"), QVariant::fromValue(&parts->planner)}});
    view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Quillmark/Island/FocusIslandView.qml")));
    if (view->status() != QQuickView::Ready)
        throw std::runtime_error("cannot create the island: " + view->errors().value(0).toString().toStdString());
    // closed and opened again, as a click on Pip does: the content is made as it appears
    if (expanded) {
        parts->model.islandState().setIslandExpanded(false);
        parts->model.islandState().setIslandExpanded(true);
    }
    // The island and a margin of its frame; the rest of the frame is transparent. It follows the
    // island as the panel does: content made on expanding (a wrapped error line) settles later.
    QQuickView *shown = view.get();
    const auto fit = [parts, shown] {
        const QRect frame = parts->panel.placement()->frame;
        shown->setGeometry(frame.x(), frame.y(), frame.width(), int(std::ceil(parts->viewModel.islandHeight())) + 16);
    };
    fit();
    QObject::connect(&parts->viewModel, &IslandViewModel::layoutChanged, shown, fit);
    return std::make_unique<QuickWindowHandle>(std::move(view));
}

} // namespace

std::unique_ptr<QuickWindowHandle> openIslandIdle(ScreenContext &context)
{
    return openIsland(context, nullptr, false, false);
}

std::unique_ptr<QuickWindowHandle> openIslandIdleExpanded(ScreenContext &context)
{
    return openIsland(context, nullptr, true, true);
}

std::unique_ptr<QuickWindowHandle> openIslandRunning(ScreenContext &context)
{
    return openIsland(context, &context.database, false, false);
}

std::unique_ptr<QuickWindowHandle> openIslandRunningExpanded(ScreenContext &context)
{
    return openIsland(context, &context.database, true, false);
}

std::unique_ptr<QuickWindowHandle> openIslandRunningEndWaiting(ScreenContext &context)
{
    return openIsland(context, &context.database, true, false, [](FocusModel &model) {
        Q_EMIT model.writeFinished(StorageAction::endSession,
                                   StorageFailure::sentence(StorageFailure::failedText(StorageAction::endSession),
                                                            StorageFailure::Cause::busy)
                                       + QStringLiteral(" Quillmark keeps trying, and the session ends at the time you asked."));
    });
}

std::unique_ptr<QuickWindowHandle> openIslandRunningUnseenSites(ScreenContext &context)
{
    return openIsland(context, &context.database, true, false, [](FocusModel &model) {
        model.setSitesWarning(unseenSitesSentence(QStringLiteral("Firefox ESR"), true,
                                                  AutomationPermission::Status::accessibilityOff));
    });
}

std::unique_ptr<QuickWindowHandle> openIslandIdleFileGone(ScreenContext &context)
{
    return openIsland(context, nullptr, true, false, [](FocusModel &model) { model.setDataFileWarning(StorageFailure::dataFileGoneNotice()); });
}

} // namespace quillmark::screens
