#include "App/Dashboard/DashboardPresenter.h"
#include "App/Shell/Models/DashboardModel.h"
#include "App/Main/QuickWindowFactory.h"
#include "App/Main/QuickWindowHandle.h"
#include "tests/App/Dashboard/Cards/Quick/VisibleItems.h"
#include "tests/App/Support/DashboardLoads.h"
#include "tests/App/Support/TestQuick.h"
#include "tests/FocusKit/Analytics/AnalyticsDatabase.h"
#include "tests/Support/QtPrinters.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>


namespace quillmark {
namespace {

/** The insights dashboard over a fixture database: five goals, six of today's sessions, and a
    stretch of unlogged work before them. */
class InsightsCardsTest : public focuskit::testing::AnalyticsDatabase
{
protected:
    InsightsCardsTest()
    {
        testsupport::testQmlEngine();
        const QDate today(2024, 3, 13);
        for (int g = 1; g <= 5; ++g)
            goal(QStringLiteral("G%1").arg(g), focuskit::GoalState::active, focuskit::TargetPeriod::daily, g);
        appTarget(QStringLiteral("G1"), QStringLiteral("org.example.Editor"));
        interval(at(today, 6, 0), at(today, 6, 30), QStringLiteral("org.example.Editor"));
        for (int s = 0; s < 6; ++s) {
            focuskit::Session running;
            running.id = QStringLiteral("S%1").arg(s);
            running.goalId = QStringLiteral("G1");
            running.startedAt = at(today, 8 + s, 0);
            running.plannedSeconds = 1500;
            database.insertSession(running);
            interval(running.startedAt, running.startedAt + 1500, QStringLiteral("org.example.Editor"));
            database.endSession(running.id, running.startedAt + 1500, focuskit::SessionEndReason::completed, calendar, 5);
        }
    }

    void open()
    {
        ASSERT_TRUE(testsupport::waitForLoad(model));
        m_handle = factory.openDashboard(model, {});
        ASSERT_TRUE(m_handle);
        window = &static_cast<QuickWindowHandle &>(*m_handle).window();
        testsupport::renderWindow(*window);
        // the window reads again as it shows: the rows made after the model are in that read
        ASSERT_TRUE(testsupport::waitForLoad(model));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !items("wallView").isEmpty(); }));
    }

    QList<QQuickItem *> items(const char *name) { return testsupport::visibleItems(*window, name); }
    void click(const char *name, int times = 1)
    {
        const QList<QQuickItem *> found = items(name);
        ASSERT_FALSE(found.isEmpty()) << name;
        QQuickItem *item = found.front();
        // the cards scroll in a clipping Flickable: bring the item into its view first
        if (auto *scroller = window->contentItem()->findChild<QQuickItem *>(QStringLiteral("dashboardScroller"))) {
            auto *content = scroller->property("contentItem").value<QQuickItem *>();
            const double y = item->mapToItem(content, QPointF(0, 0)).y();
            scroller->setProperty("contentY", std::max(0.0, y - 40));
        }
        const QPoint centre = item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    }
    QString text(const char *name)
    {
        const QList<QQuickItem *> found = items(name);
        return found.isEmpty() ? QString() : found.front()->property("text").toString();
    }

    DashboardModel model{database, calendar};
    QuickWindowFactory factory{testsupport::testQmlEngine(), focuskit::systemNow};
    std::unique_ptr<WindowHandle> m_handle;
    QQuickWindow *window = nullptr;
};

TEST_F(InsightsCardsTest, EveryCardCollapsedThenExpanded)
{
    open();
    EXPECT_EQ(items("goalProgressBar").size(), 4);
    EXPECT_EQ(text("goalsToggle"), QStringLiteral("Show all 5 goals"));
    EXPECT_EQ(items("recentTitle").size(), 4);
    EXPECT_EQ(text("recentsToggle"), QStringLiteral("Show all 6 recent sessions"));
    EXPECT_EQ(items("cube").size(), 6);
    EXPECT_TRUE(items("breakdownTerms").isEmpty());
    EXPECT_FALSE(items("breakdownToggle").isEmpty());
    EXPECT_EQ(items("unloggedCard").size(), 1);
    EXPECT_FALSE(text("scoreValue").isEmpty());

    click("goalsToggle");
    click("recentsToggle");
    click("breakdownToggle");
    EXPECT_TRUE(QTest::qWaitFor([&] { return items("recentTitle").size() == 6; }));
    EXPECT_EQ(items("goalProgressBar").size(), 5);
    EXPECT_EQ(text("goalsToggle"), QStringLiteral("Show less"));
    EXPECT_EQ(text("recentsToggle"), QStringLiteral("Show less"));
    EXPECT_EQ(items("breakdownTerms").size(), 1);

    // a reload keeps what the user opened
    model.reload();
    ASSERT_TRUE(testsupport::waitForLoad(model));
    EXPECT_EQ(items("recentTitle").size(), 6);
    EXPECT_EQ(items("breakdownTerms").size(), 1);
}

TEST_F(InsightsCardsTest, LogItLogsTheStretchAndTheCardGoes)
{
    open();
    ASSERT_EQ(items("logItButton").size(), 1);
    click("logItButton", 2); // a double press
    EXPECT_TRUE(QTest::qWaitFor([&] { return items("unloggedCard").isEmpty(); }));
    ASSERT_TRUE(testsupport::waitForLoad(model));
    EXPECT_TRUE(model.lastErrorText().isEmpty()); // the second press asked nothing
    EXPECT_EQ(model.snapshot()->recents.size(), 7u);
}

} // namespace
} // namespace quillmark
