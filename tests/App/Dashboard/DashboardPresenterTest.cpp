#include "App/Dashboard/DashboardPresenter.h"

#include "App/Shell/Models/DashboardModel.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "tests/App/Support/DashboardLoads.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/FocusKit/Analytics/AnalyticsDatabase.h"
#include "tests/Support/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>

using namespace quillmark;
using focuskit::DashboardSnapshot;

namespace {

class DashboardPresenterTest : public focuskit::testing::AnalyticsDatabase
{
protected:
    DashboardPresenterTest() { testsupport::testGuiApplication(); }

    /** A presenter over its own model, recording the sessions it was asked to open. */
    struct Window {
        explicit Window(DashboardPresenterTest &test)
            : model(test.database, test.calendar)
            , presenter(model, {.onStartSession = [this] { ++starts; },
                                .onOpenCompact = {},
                                .onOpenGoals = {},
                                .onOpenDetailed = {},
                                .onOpenSession = [this](const focuskit::Session &s) { opened.append(s.id); }})
        {
        }
        /** Waits for the snapshot asked for last. */
        void load() { ASSERT_TRUE(testsupport::waitForLoad(model)); }

        DashboardModel model;
        DashboardPresenter presenter;
        QStringList opened;
        int starts = 0;
    };

    void settle() { QCoreApplication::processEvents(); }
};

} // namespace

TEST_F(DashboardPresenterTest, ListsGoalsAndOpensSessionsById)
{
    for (const char *id : {"A", "B", "C", "D"})
        goal(QString::fromLatin1(id));
    const focuskit::Session finished = session(QStringLiteral("S-1"), now - 3600, now - 1800, QStringLiteral("A"));
    Window window(*this);
    QAbstractItemModelTester goals(window.presenter.goals(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester compact(window.presenter.compactGoals(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);

    EXPECT_TRUE(window.presenter.showsLoading()); // until the worker's snapshot arrives
    EXPECT_FALSE(window.presenter.hasSnapshot());
    window.load();
    EXPECT_TRUE(window.presenter.hasSnapshot());
    EXPECT_FALSE(window.presenter.showsLoading());
    EXPECT_EQ(window.presenter.goals()->count(), 4);
    EXPECT_EQ(window.presenter.compactGoals()->count(), 3);
    EXPECT_EQ(window.presenter.goalCountText(), QStringLiteral("4 active"));
    EXPECT_EQ(window.presenter.goals()->value(0, "name"), QVariant(QStringLiteral("Goal A")));
    EXPECT_EQ(window.presenter.goals()->value(0, "progressText"), QVariant(QStringLiteral("0s focused")));

    window.presenter.openSession(finished.id);
    window.presenter.openSession(QStringLiteral("gone")); // no longer shown: nothing
    EXPECT_EQ(window.opened, QStringList{finished.id});
    window.presenter.startSession();
    window.presenter.openGoals(); // not given: nothing
    EXPECT_EQ(window.starts, 1);
}

TEST_F(DashboardPresenterTest, AnUnchangedSnapshotTouchesNoList)
{
    goal(QStringLiteral("A"));
    Window window(*this);
    window.load();
    QSignalSpy resets(window.presenter.goals(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(window.presenter.goals(), &QAbstractItemModel::dataChanged);
    QSignalSpy shown(&window.presenter, &DashboardPresenter::shownChanged);
    QSignalSpy ranges(window.presenter.ranges(), &QAbstractItemModel::dataChanged);

    window.presenter.reload();
    window.load();
    EXPECT_EQ(resets.count() + changes.count() + shown.count(), 0);

    window.presenter.setRange(QStringLiteral("30D")); // the same range again: reloads, changes no row
    window.load();
    EXPECT_EQ(resets.count() + changes.count() + ranges.count(), 0);
    window.presenter.setRange(QStringLiteral("7D"));
    window.load();
    EXPECT_EQ(window.model.range(), DashboardSnapshot::Range::week);
    EXPECT_EQ(window.presenter.ranges()->value(0, "selected"), QVariant(true));
    EXPECT_EQ(window.presenter.ranges()->value(1, "selected"), QVariant(false));
}

TEST_F(DashboardPresenterTest, OneReadForTheModelAndItsFirstShow)
{
    Window window(*this);
    QSignalSpy reads(&window.model, &DashboardModel::snapshotChanged);
    window.model.requestReload(); // the page shows in the same pass as the model was made
    window.load();
    EXPECT_EQ(reads.count(), 1);
    settle();
    window.model.requestReload(); // a later trigger reads
    window.load();
    EXPECT_EQ(reads.count(), 2);
    window.presenter.reload(); // an explicit refresh always reads
    window.load();
    EXPECT_EQ(reads.count(), 3);
}

TEST_F(DashboardPresenterTest, AFailedFirstReadShowsTheErrorOnlyAndALaterOneKeepsTheCards)
{
    database.write([](focuskit::Connection &db) { db.execute(QStringLiteral("ALTER TABLE goal RENAME TO goal_away")); });
    Window window(*this);
    window.load();
    EXPECT_FALSE(window.presenter.hasSnapshot());
    EXPECT_TRUE(window.presenter.showsError());
    EXPECT_FALSE(window.presenter.showsLoading());

    database.write([](focuskit::Connection &db) { db.execute(QStringLiteral("ALTER TABLE goal_away RENAME TO goal")); });
    QSignalSpy state(&window.presenter, &DashboardPresenter::stateChanged);
    window.presenter.reload();
    window.load();
    EXPECT_TRUE(window.presenter.hasSnapshot());
    EXPECT_FALSE(window.presenter.showsError());
    EXPECT_GE(state.count(), 1);

    database.write([](focuskit::Connection &db) { db.execute(QStringLiteral("ALTER TABLE goal RENAME TO goal_away")); });
    window.presenter.reload();
    window.load();
    EXPECT_TRUE(window.presenter.hasSnapshot()); // the earlier snapshot stays below the error
    EXPECT_TRUE(window.presenter.showsError());
}

TEST_F(DashboardPresenterTest, AcceptingLogsAndReloadsAndAStaleCandidateSetsTheError)
{
    const QDate tuesday(2024, 3, 12);
    goal(QStringLiteral("G"));
    appTarget(QStringLiteral("G"), QStringLiteral("org.editor"));
    interval(at(tuesday, 9), at(tuesday, 10), QStringLiteral("org.editor"));
    Window window(*this);
    Window stale(*this); // a second dashboard that still shows the candidate afterwards
    for (Window *w : {&window, &stale}) {
        w->presenter.setRange(QStringLiteral("7D"));
        w->load();
    }
    ASSERT_TRUE(window.presenter.hasSuggestions());
    const QString id = window.model.snapshot()->suggestions[0].id();

    window.presenter.accept(QStringLiteral("no such candidate")); // nothing
    EXPECT_TRUE(window.presenter.hasSuggestions());
    window.presenter.accept(id);
    window.presenter.accept(id); // pressed again before the reloaded snapshot came: nothing
    window.load();
    EXPECT_FALSE(window.presenter.hasSuggestions());
    EXPECT_EQ(window.model.snapshot()->recents.size(), 1u);
    EXPECT_FALSE(window.presenter.showsError());

    stale.presenter.accept(id); // refused: the card and its candidate stay, the error shows
    stale.load();
    EXPECT_TRUE(stale.presenter.hasSuggestions());
    EXPECT_TRUE(stale.presenter.showsError());
    EXPECT_EQ(stale.model.snapshot()->recents.size(), 0u);
}

TEST_F(DashboardPresenterTest, CompactRowsAndCardModelsFollowTheSnapshot)
{
    goal(QStringLiteral("A"));
    for (int i = 0; i < 3; ++i)
        session(QStringLiteral("S-%1").arg(i), now - 3600 * (i + 2), now - 3600 * (i + 1), QStringLiteral("A"));
    Window window(*this);
    window.load();
    DashboardListModel *recents = window.presenter.compactRecents();
    QAbstractItemModelTester tester(recents, QAbstractItemModelTester::FailureReportingMode::Fatal);

    ASSERT_EQ(recents->count(), 2); // the two newest
    EXPECT_EQ(recents->value(0, "sessionId"), QVariant(QStringLiteral("S-0")));
    EXPECT_EQ(recents->value(0, "title"), QVariant(QStringLiteral("Goal A")));
    EXPECT_EQ(recents->value(0, "focusedText"), QVariant(QStringLiteral("1h 00m")));
    EXPECT_EQ(recents->value(0, "showsRule"), QVariant(true));
    EXPECT_EQ(recents->value(1, "showsRule"), QVariant(false)); // none under the last row
    window.presenter.openSession(QStringLiteral("S-1"));
    EXPECT_EQ(window.opened, QStringList{QStringLiteral("S-1")});

    EXPECT_FALSE(window.presenter.behaviour()->hasHold());
    EXPECT_EQ(window.presenter.behaviour()->subtitle(), QStringLiteral("Last 30 days · completed sessions"));
    EXPECT_EQ(window.presenter.today()->qualityText(), QStringLiteral("—")); // no rollups were built
    EXPECT_FALSE(window.presenter.donut()->hasTime());
}

// The coordinator hands an open dashboard the calendar of a new time zone: the cards' times follow
// it, as the dashboard's own days do.
TEST_F(DashboardPresenterTest, RecentAndUnloggedTimesFollowANewTimeZone)
{
    const QDate tuesday(2024, 3, 12);
    goal(QStringLiteral("G"));
    appTarget(QStringLiteral("G"), QStringLiteral("org.editor"));
    interval(at(tuesday, 9), at(tuesday, 10), QStringLiteral("org.editor"));
    session(QStringLiteral("S-0"), at(tuesday, 11), at(tuesday, 12), QStringLiteral("G"));
    Window window(*this);
    window.presenter.setRange(QStringLiteral("7D"));
    window.load();
    RecentListModel *recents = window.presenter.recents();
    UnloggedListModel *unlogged = window.presenter.unlogged();
    ASSERT_EQ(recents->rowCount(), 1);
    ASSERT_EQ(unlogged->rowCount(), 1);
    EXPECT_EQ(recents->index(0).data(RecentListModel::StartTextRole), QVariant(QStringLiteral("Tue 12 Mar · 11:00")));
    EXPECT_EQ(unlogged->index(0).data(UnloggedListModel::TimesTextRole),
              QVariant(QStringLiteral("Tue 12 Mar · 09:00 to 10:00")));

    window.model.setCalendar({QTimeZone("Asia/Tokyo"), Qt::Monday});
    window.model.reload();
    window.load();
    EXPECT_EQ(recents->index(0).data(RecentListModel::StartTextRole), QVariant(QStringLiteral("Tue 12 Mar · 19:00")));
    EXPECT_EQ(unlogged->index(0).data(UnloggedListModel::TimesTextRole),
              QVariant(QStringLiteral("Tue 12 Mar · 17:00 to 18:00")));
}
