#include "tests/App/Wayland/WaylandIsland.h"

#include "App/Main/QuickWindowFactory.h"
#include "App/Planner/PlannerModel.h"
#include "App/Platform/Session/DesktopSession.h"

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
    m_motion.setReduce(true);
}

WaylandIsland::~WaylandIsland()
{
    m_windows.reset();
    removeIsland();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList warnings = takeQmlWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << "QML warnings:\n" << warnings.join(u'\n').toStdString();
}

::testing::AssertionResult WaylandIsland::install()
{
    const DesktopSession session = DesktopSession::read();
    if (!session.isWayland())
        return ::testing::AssertionFailure() << "the island does not see a Wayland session";
    return installIsland(session.kind());
}

void WaylandIsland::setExpanded(bool expanded)
{
    m_model->islandState().setIslandExpanded(expanded);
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
