#include "tests/App/Wayland/WaylandIsland.h"

#include "App/Main/QuickWindowFactory.h"
#include "App/Planner/PlannerModel.h"
#include "App/Platform/DesktopSession.h"
#include "App/Shared/QmlEngineSetup.h"

#include "tests/App/Support/QmlWarnings.h"
#include "tests/App/Support/RestingRect.h"
#include "tests/App/Support/Waits.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(QuillmarkPlugin)

namespace quillmark::testsupport {

WaylandIsland::WaylandIsland()
    : m_application(std::make_unique<QGuiApplication>(m_argc, m_argv))
{
    recordQmlWarnings();
    // the clicks and keys are the point here, not the island's animations
    m_motion.setReduce(true);
}

WaylandIsland::~WaylandIsland()
{
    m_host.reset();
    m_windows.reset();
    m_cargo.reset();
    m_model.reset();
    m_engine.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList warnings = takeQmlWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << "QML warnings:\n" << warnings.join(u'\n').toStdString();
}

bool WaylandIsland::install()
{
    m_engine = std::make_unique<QQmlEngine>();
    prepareQmlEngine(*m_engine);
    m_database = std::make_unique<focuskit::AppDatabase>(focuskit::DatabaseLocation::inMemory());
    m_settings = std::make_unique<Settings>(m_folder.filePath(QStringLiteral("Quillmark.ini")));
    m_model = std::make_unique<FocusModel>(
        FocusModel::Dependencies{*m_database, *m_settings, [](const QString &) { return std::nullopt; }});
    m_cargo = std::make_unique<DailyShipModel>(*m_database);
    const DesktopSession session = DesktopSession::read();
    if (!session.isWayland()) {
        ADD_FAILURE() << "the island does not see a Wayland session";
        return false;
    }
    m_host = std::make_unique<QuickIslandHost>(*m_engine, session.kind(), nullptr, m_motion, QString());
    m_host->setPlannerSources(*m_settings, {});
    IslandHost::Actions actions;
    actions.onToggle = [this] { ++toggles; };
    actions.onDismiss = [this] { ++dismissals; };
    m_host->install(*m_model, *m_cargo, actions);
    return m_host->view() && QTest::qWaitForWindowExposed(m_host->view());
}

void WaylandIsland::setExpanded(bool expanded)
{
    m_model->setIslandExpanded(expanded);
    m_host->layout();
    if (expanded)
        m_host->expand();
    else
        m_host->collapse();
}

QQuickItem *WaylandIsland::waitForItem(const char *name)
{
    QQuickItem *item = nullptr;
    (void)waitFor(
        [&] { return (item = m_host->view()->rootObject()->findChild<QQuickItem *>(QLatin1String(name))) != nullptr; });
    return item;
}

void WaylandIsland::expectAtTopCentreLettingClicksThrough(const std::function<bool(QPoint)> &click,
                                                         const std::function<bool(QPoint)> &belowPressedAt)
{
    QQuickItem *island = waitForItem("island");
    ASSERT_TRUE(island);
    // Pip hangs left of the notch, so the island is not centred; it spans the screen's middle.
    const QRectF resting = restingRect(island);
    EXPECT_EQ(resting.top(), 0);
    EXPECT_TRUE(resting.left() < 640 && resting.right() > 640) << resting.left() << " to " << resting.right();
    ASSERT_TRUE(click(QPoint(630, 12)));
    EXPECT_TRUE(waitFor([&] { return toggles == 1; }));

    ASSERT_TRUE(click(QPoint(450, 300)));
    EXPECT_TRUE(belowPressedAt(QPoint(450, 300)));
    EXPECT_EQ(toggles, 1);
}

PlannerModel *WaylandIsland::planner()
{
    QQuickItem *slot = waitForItem("plannerSlot");
    QQuickItem *view = slot ? slot->property("item").value<QQuickItem *>() : nullptr;
    return view ? view->property("planner").value<PlannerModel *>() : nullptr;
}

std::unique_ptr<QuickWindowHandle> WaylandIsland::openPlannerWindow()
{
    m_windows = std::make_unique<QuickWindowFactory>(*m_engine, focuskit::systemNow);
    std::unique_ptr<WindowHandle> window = m_windows->openPlanner(*m_model, *m_settings, *m_cargo, {});
    return std::unique_ptr<QuickWindowHandle>(static_cast<QuickWindowHandle *>(window.release()));
}

} // namespace quillmark::testsupport
