#include "App/Shared/Windows/QmlEngineSetup.h"
#include "App/Shell/Models/DashboardModel.h"
#include "App/Main/QuickWindowFactory.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Support/IslandDesktop.h"
#include "tests/App/Support/Waits.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(QuillmarkPlugin)

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

constexpr int waitMs = 10000;

// Both dashboards in their real windows on a private display with openbox, with a third window of
// this process and a window of another one.
class DashboardActivationTest : public IslandDesktop
{
protected:
    void SetUp() override
    {
        IslandDesktop::SetUp();
        m_engine = std::make_unique<QQmlEngine>();
        prepareQmlEngine(*m_engine);
        m_factory = std::make_unique<QuickWindowFactory>(*m_engine, focuskit::systemNow);
        m_insightsModel = std::make_unique<DashboardModel>(m_database);
        m_compactModel = std::make_unique<DashboardModel>(m_database);
        m_insights = m_factory->openDashboard(*m_insightsModel, {});
        m_compact = m_factory->openCompactDashboard(*m_compactModel, {});
        ASSERT_TRUE(m_insights && m_compact);
        m_other = std::make_unique<QWindow>();
        m_other->resize(200, 100);
        m_other->show();
        for (QWindow *window : {insightsWindow(), compactWindow(), m_other.get()})
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    void TearDown() override
    {
        m_other.reset();
        m_compact.reset();
        m_insights.reset();
        m_compactModel.reset();
        m_insightsModel.reset();
        m_factory.reset();
        m_engine.reset();
        IslandDesktop::TearDown();
    }

    QWindow *insightsWindow() { return &static_cast<QuickWindowHandle &>(*m_insights).window(); }
    QWindow *compactWindow() { return &static_cast<QuickWindowHandle &>(*m_compact).window(); }

    /** Activates the window through the window manager and waits until this process agrees (or
        until it lost the focus, for a window of another process). */
    bool activate(WId window, QWindow *ours)
    {
        if (!m_display.xdotool({"windowactivate", "--sync", QString::number(window)}))
            return false;
        return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == ours; }, waitMs);
    }

    /** No dashboard loads or reloads for a moment: what the last activations set off is over. A
        load still being read counts too, since on a busy machine it can outlast the moment. */
    bool settled()
    {
        QSignalSpy insights(m_insightsModel.get(), &DashboardModel::snapshotChanged);
        QSignalSpy compact(m_compactModel.get(), &DashboardModel::snapshotChanged);
        return holdsFor(
            [&] {
                return insights.isEmpty() && compact.isEmpty() && !m_insightsModel->isLoading()
                       && !m_compactModel->isLoading();
            },
            200);
    }

    focuskit::AppDatabase m_database{focuskit::DatabaseLocation::inMemory()};
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QuickWindowFactory> m_factory;
    std::unique_ptr<DashboardModel> m_insightsModel;
    std::unique_ptr<DashboardModel> m_compactModel;
    std::unique_ptr<WindowHandle> m_insights;
    std::unique_ptr<WindowHandle> m_compact;
    std::unique_ptr<QWindow> m_other;
};

} // namespace

TEST_F(DashboardActivationTest, AnyWindowOfOursGainingFocusReloadsEveryOpenDashboardOnce)
{
    ASSERT_TRUE(activate(m_other->winId(), m_other.get()));
    ASSERT_TRUE(waitFor([this] { return settled(); })); // the activations of the opening are over
    QSignalSpy insights(m_insightsModel.get(), &DashboardModel::snapshotChanged);
    QSignalSpy compact(m_compactModel.get(), &DashboardModel::snapshotChanged);

    ASSERT_TRUE(activate(insightsWindow()->winId(), insightsWindow()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return insights.count() == 1 && compact.count() == 1; }, waitMs));

    TestWindow editor; // another program's window: no window of ours became the focus window
    ASSERT_TRUE(editor.open("Editor"));
    ASSERT_TRUE(activate(editor.windowId(), nullptr));
    ASSERT_TRUE(activate(m_other->winId(), m_other.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return insights.count() == 2 && compact.count() == 2; }, waitMs));
    // once per activation
    EXPECT_TRUE(holdsFor([&] { return insights.count() == 2 && compact.count() == 2; }, 300))
        << insights.count() << " " << compact.count();
}

TEST_F(DashboardActivationTest, CtrlRRefreshesOnlyTheFocusedDashboard)
{
    ASSERT_TRUE(activate(compactWindow()->winId(), compactWindow()));
    ASSERT_TRUE(waitFor([this] { return settled(); }));
    QSignalSpy insights(m_insightsModel.get(), &DashboardModel::snapshotChanged);
    QSignalSpy compact(m_compactModel.get(), &DashboardModel::snapshotChanged);

    ASSERT_TRUE(m_display.xdotool({"key", "--clearmodifiers", "ctrl+r"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return compact.count() == 1; }, waitMs));
    EXPECT_TRUE(holdsFor([&] { return insights.isEmpty(); }, 300)) << insights.count();
}
