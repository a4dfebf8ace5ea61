#include "App/Shell/Coordinator/FocusCoordinator.h"
#include "App/Shell/Coordinator/SharedFocusCoordinator.h"

#include "App/Shell/Models/ErrorLine.h"
#include "App/Session/SessionReportModel.h"
#include "App/Shared/Text/StorageFailure.h"
#include "App/Shell/Models/SessionDisplayTitle.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/App/Fakes/FakeIslandHost.h"
#include "tests/App/Fakes/FakeNotificationSink.h"
#include "tests/App/Fakes/SilentActivitySource.h"
#include "tests/App/Fakes/FakeWindowFactory.h"
#include "tests/App/Shell/ShellRig.h"
#include "tests/App/Support/DashboardLoads.h"
#include "tests/App/Support/DesktopPermissions.h"
#include "tests/App/Support/ScopedEnvironment.h"

#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <list>

#include <sqlite3.h>

using namespace quillmark;
using namespace quillmark::test;
using focuskit::SessionEndReason;
using Kind = FakeWindow::Kind;

namespace {

constexpr double day = 86400;

class FocusCoordinatorTest : public ShellRig
{
protected:
    explicit FocusCoordinatorTest(const focuskit::DatabaseLocation &location = focuskit::DatabaseLocation::inMemory(),
                                  double heartbeatSeconds = TrackingEngine::defaultHeartbeatSeconds)
        : ShellRig(location)
        , engine(database, source, tenAm, heartbeatSeconds)
    {
        // the permissions model looks for installed browsers here, and finds none
        environment.set("XDG_DATA_DIRS", folder.filePath(QStringLiteral("share")).toLocal8Bit());
        environment.set("XDG_DATA_HOME", folder.filePath(QStringLiteral("home")).toLocal8Bit());
    }

    FocusCoordinator::Services services()
    {
        PermissionsModel::Dependencies permissions = desktop.dependencies();
        permissions.trackingUnavailableReason = {}; // the coordinator asks its engine's source
        FocusCoordinator::Services services{settings, windows, island, notifications, permissions, {}, calendar};
        services.plannerInWindow = plannerInWindow;
        return services;
    }

    FocusCoordinator &coordinator()
    {
        if (!m_coordinator) {
            m_coordinator = std::make_unique<FocusCoordinator>(engine, services());
            m_coordinator->installIsland();
        }
        return *m_coordinator;
    }

    void dropCoordinator() { m_coordinator.reset(); }

    /** Lets queued work (a closed window's removal) run. */
    static void settle() { QCoreApplication::processEvents(); }

    /** A tick that starts the daily maintenance, then the run to its end: its check runs on a
        worker and its pruning in slices between events. */
    void tickThroughMaintenance()
    {
        coordinator().tick();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !coordinator().maintenance().isRunning(); }, 30000));
    }

    testsupport::ScopedEnvironment environment;
    bool plannerInWindow = false;
    SilentActivitySource source;
    TrackingEngine engine;
    DesktopPermissions desktop{settings.store(), folder.filePath(QStringLiteral("autostart"))};
    FakeWindowFactory windows;
    FakeIslandHost island;
    FakeNotificationSink notifications;

private:
    std::unique_ptr<FocusCoordinator> m_coordinator;
};

TEST_F(FocusCoordinatorTest, AHardStopEndsAtItsPlannedEndOnceEvenAfterAGap)
{
    const focuskit::Session session = storeRunningSession(1500, true);
    storeActivity(editor, tenAm, std::nullopt);
    coordinator();
    clock = tenAm + 3 * 3600; // the machine slept through the end

    coordinator().tick();
    coordinator().tick();

    const std::vector<focuskit::Session> ended = database.sessions(tenAm, calendar);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended.front().endedAt, tenAm + 1500);
    EXPECT_EQ(ended.front().endReason, SessionEndReason::completed);
    EXPECT_EQ(ended.front().focusedSeconds, 1500);
    EXPECT_EQ(notifications.posted(),
              (QList<FakeNotificationSink::Notification>{{QStringLiteral("Time's up"),
                                                          QStringLiteral("Focus session \u00B7 25m focused")}}));
    const auto reports = windows.openedOf(Kind::sessionReport);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front()->session, ended.front()); // as stored at its end
    EXPECT_DOUBLE_EQ(reports.front()->outcome->focused, 1500);
    ASSERT_TRUE(reports.front()->goal);
    EXPECT_EQ(reports.front()->goal->id, session.goalId);
}

TEST_F(FocusCoordinatorTest, AClockSetDuringASessionIsTakenOnlyOnceTheSessionEndsOnTime)
{
    // `clock` is the wall clock here; `elapsed` is the time that really passes
    double elapsed = 0;
    focuskit::SteadyClock steadyClock([this] { return clock; }, [&elapsed] { return elapsed; });
    steady = &steadyClock;
    const auto unset = qScopeGuard([this] {
        steady = nullptr;
        engine.setClock(nullptr);
    });
    engine.setClock(&steadyClock);
    const auto pass = [&](double seconds) {
        clock += seconds;
        elapsed += seconds;
    };
    for (const double setBy : {-3600.0, day}) {
        SCOPED_TRACE(setBy);
        const double start = database.now();
        const focuskit::Session session = storeRunningSession(60, true);
        storeActivity(editor, start, start + 60);
        coordinator().model().refresh();
        pass(20);
        clock += setBy;

        coordinator().tick();
        EXPECT_EQ(coordinator().model().session(), session) << "no end at once";
        EXPECT_DOUBLE_EQ(*coordinator().model().remainingSeconds(), 40);
        pass(40);
        coordinator().tick();

        const std::vector<focuskit::Session> recent = database.recentSessions(2); // by start, which the step moved
        const auto ended = std::find_if(recent.begin(), recent.end(),
                                        [&](const focuskit::Session &stored) { return stored.id == session.id; });
        ASSERT_NE(ended, recent.end());
        EXPECT_EQ(ended->endedAt, start + 60);
        EXPECT_EQ(ended->focusedSeconds, 60);
        EXPECT_TRUE(steadyClock.step());
        coordinator().tick(); // no session now: the new time is taken
        EXPECT_FALSE(steadyClock.step());
        EXPECT_DOUBLE_EQ(database.now(), clock);
    }
}

TEST_F(FocusCoordinatorTest, DaysKeyedInAnotherTimeZoneAreKeyedAgainSoTodayAgreesWithTheSessions)
{
    // ended at 23:30 UTC on 5 March, which is 01:30 on the 6th in Helsinki
    clock = tenAm + 13 * 3600;
    const focuskit::Session session = storeRunningSession(1800, false);
    storeActivity(editor, clock, clock + 1800);
    database.endSession(session.id, clock + 1800, SessionEndReason::endedEarly, calendar, 5);
    settings.setDayKeysZone(QStringLiteral("UTC"));
    clock += 1800;

    FocusCoordinator::Services moved = services();
    moved.calendar = focuskit::Calendar{QTimeZone("Europe/Helsinki"), Qt::Monday};
    FocusCoordinator helsinki(engine, moved);
    EXPECT_EQ(database.dayTotals(QStringLiteral("2024-03-05")).sessions, 0);
    EXPECT_EQ(database.dayTotals(QStringLiteral("2024-03-06")).sessions, 1);
    EXPECT_EQ(helsinki.model().today().sessions, 1) << "today in Helsinki holds the session";
    EXPECT_EQ(settings.dayKeysZone(), QStringLiteral("Europe/Helsinki"));
}

TEST_F(FocusCoordinatorTest, AZoneChangeWhileRunningMovesTodayTheCargoAndTheDashboardTogether)
{
    // ended at 23:30 UTC on 5 March, which is 01:30 on the 6th in Helsinki
    clock = tenAm + 13 * 3600;
    const focuskit::Session session = storeRunningSession(1800, false);
    storeActivity(editor, clock, clock + 1800);
    database.endSession(session.id, clock + 1800, SessionEndReason::endedEarly, calendar, 5);
    clock += 3600 + 600; // 00:10 UTC on the 6th

    QByteArray systemZone = "UTC";
    FocusCoordinator::Services followed = services();
    followed.systemZoneId = [&systemZone] { return systemZone; };
    FocusCoordinator coordinator(engine, followed);
    coordinator.openCompactDashboardWindow();
    DashboardModel &compact = *coordinator.compactDashboardModel();
    ASSERT_TRUE(testsupport::waitForLoad(compact));
    DailyShipModel &cargo = coordinator.islandCargo();
    cargo.reload(std::nullopt);
    ASSERT_EQ(coordinator.model().today().sessions, 0);
    ASSERT_TRUE(cargo.shipSessions().empty()) << "yesterday's, in UTC";
    ASSERT_TRUE(compact.cargo().shipSessions().empty());

    systemZone = "Europe/Helsinki";
    coordinator.tick();
    EXPECT_EQ(coordinator.model().today().sessions, 1) << "today in Helsinki holds the session";
    EXPECT_EQ(cargo.shipSessions().size(), 1u);
    EXPECT_EQ(compact.calendar().timeZone, QTimeZone("Europe/Helsinki"));
    ASSERT_TRUE(testsupport::waitForLoad(compact));
    EXPECT_EQ(compact.cargo().shipSessions().size(), 1u) << "the compact dashboard's cargo is a day in Helsinki too";
    EXPECT_EQ(database.dayTotals(QStringLiteral("2024-03-06")).sessions, 1);
    EXPECT_EQ(database.dayTotals(QStringLiteral("2024-03-05")).sessions, 0);
    EXPECT_EQ(settings.dayKeysZone(), QStringLiteral("Europe/Helsinki"));
}

// The island shows no permission: the start does not wait for the installed and running apps.
TEST_F(FocusCoordinatorTest, ThePermissionsAreReadOnlyOnceAWindowAsksForThem)
{
    coordinator();
    EXPECT_EQ(desktop.notifications.waiting(), 0);
    const PermissionsModel &made = coordinator().permissions();
    EXPECT_EQ(&coordinator().permissions(), &made);
    EXPECT_EQ(desktop.notifications.waiting(), 1);
}

TEST_F(FocusCoordinatorTest, PermissionsSayWhenTheEngineCannotSeeTheDesktop)
{
    source.reason = QStringLiteral("Wayland session.");
    EXPECT_EQ(coordinator().permissions().trackingUnavailableReason(), "Wayland session.");
    source.reason.reset();
    coordinator().permissions().refresh();
    EXPECT_TRUE(coordinator().permissions().trackingUnavailableReason().isEmpty());
}

TEST_F(FocusCoordinatorTest, TheTickerNeverEndsASessionWithoutAHardStop)
{
    storeRunningSession(60, false);
    coordinator();
    clock += 10 * day;
    coordinator().tick();
    EXPECT_TRUE(coordinator().model().session());
    EXPECT_TRUE(notifications.posted().isEmpty());
}

TEST_F(FocusCoordinatorTest, ATickThatEndsTheSessionCollapsesAndRefreshesInOrder)
{
    storeRunningSession(60, true);
    coordinator().openDashboardWindow();
    coordinator().setIslandExpanded(true);
    DashboardModel &dashboard = *coordinator().dashboardModel();
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    ASSERT_TRUE(dashboard.snapshot()->running);
    island.calls.clear();
    clock += 61;

    coordinator().tick();

    // end: collapse (layout, collapse), lay out again; then the tick's own layout pass
    EXPECT_EQ(island.calls, (QStringList{"layout", "collapse", "layout", "layout"}));
    EXPECT_TRUE(dashboard.isLoading()); // asked for in the same tick
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    EXPECT_EQ(dashboard.snapshot()->running, std::nullopt);
    EXPECT_FALSE(coordinator().model().islandState().islandExpanded());
}

TEST_F(FocusCoordinatorTest, TheIslandsCargoFollowsOnlyWhileExpanded)
{
    coordinator().tick();
    EXPECT_EQ(coordinator().islandCargo().refreshedAt(), std::nullopt); // collapsed: never loaded

    coordinator().setIslandExpanded(true); // expanding loads it
    const focuskit::Session running = storeRunningSession(1500, true);
    coordinator().model().refresh();
    clock += 1;
    coordinator().tick(); // the running session changed: one load
    EXPECT_EQ(coordinator().islandCargo().running(), running);
    EXPECT_EQ(coordinator().islandCargo().refreshedAt(), clock);
    clock += 1;
    coordinator().tick(); // it only grew: no load
    EXPECT_EQ(coordinator().islandCargo().refreshedAt(), clock - 1);
}

TEST_F(FocusCoordinatorTest, TheTickerRunsEverySecondOnlyWhileSomethingShownMovesWithIt)
{
    coordinator().startTicker();
    const auto interval = [this] { return coordinator().ticker().interval(); };
    EXPECT_EQ(interval(), FocusCoordinator::quietTickMilliseconds); // nothing runs, nothing open

    coordinator().setIslandExpanded(true);
    EXPECT_EQ(interval(), FocusCoordinator::tickMilliseconds);
    coordinator().setIslandExpanded(false);
    EXPECT_EQ(interval(), FocusCoordinator::quietTickMilliseconds);

    coordinator().openDashboardWindow();
    EXPECT_EQ(interval(), FocusCoordinator::tickMilliseconds);
    windows.opened.front()->close();
    settle();
    coordinator().tick();
    EXPECT_EQ(interval(), FocusCoordinator::quietTickMilliseconds);

    storeRunningSession(60, true);
    coordinator().model().refresh();
    EXPECT_EQ(interval(), FocusCoordinator::tickMilliseconds);
    EXPECT_TRUE(coordinator().ticker().isActive());
}

TEST_F(FocusCoordinatorTest, TheStoredStartIsCaughtUpByTheNextTick)
{
    coordinator();
    breakTable(QStringLiteral("day_rollup"));
    ASSERT_TRUE(coordinator().model().startSession({}, 1, true, std::nullopt, {app(editor)}));
    EXPECT_EQ(coordinator().model().session(), std::nullopt); // the reload failed
    restoreTable(QStringLiteral("day_rollup"));
    clock += 90;

    coordinator().tick(); // refreshes instead of ticking, then sees the time is up

    EXPECT_EQ(coordinator().model().session(), std::nullopt);
    EXPECT_EQ(database.sessions(tenAm, calendar).size(), 1u);
    EXPECT_EQ(notifications.posted().size(), 1);
}

TEST_F(FocusCoordinatorTest, MaintenanceRunsOnceADayEvenWhenItFails)
{
    LogLines log;
    coordinator();
    breakTable(QStringLiteral("activity_interval"));
    tickThroughMaintenance();
    tickThroughMaintenance();
    EXPECT_EQ(settings.lastMaintenanceDay(), QStringLiteral("2024-03-05"));
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines.front().startsWith(QStringLiteral("[Quillmark] maintenance failed: ")));

    clock += day;
    tickThroughMaintenance();
    EXPECT_EQ(settings.lastMaintenanceDay(), QStringLiteral("2024-03-06"));
    EXPECT_EQ(log.lines.size(), 2);

    restoreTable(QStringLiteral("activity_interval"));
    settings.setLastMaintenanceDay(QStringLiteral("2024-03-07")); // a later day also runs
    tickThroughMaintenance();
    EXPECT_EQ(settings.lastMaintenanceDay(), QStringLiteral("2024-03-06"));
    EXPECT_EQ(log.lines.size(), 2);
}

TEST_F(FocusCoordinatorTest, AZoneChangeThatMovesTodayRunsThatDaysMaintenance)
{
    QByteArray systemZone = "UTC";
    FocusCoordinator::Services followed = services();
    followed.systemZoneId = [&systemZone] { return systemZone; };
    FocusCoordinator coordinator(engine, followed);
    const auto tickThrough = [&] {
        coordinator.tick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !coordinator.maintenance().isRunning(); }, 30000));
    };
    tickThrough();
    ASSERT_EQ(settings.lastMaintenanceDay(), QStringLiteral("2024-03-05"));

    systemZone = "Pacific/Kiritimati"; // 10:00 UTC is midnight of the 6th there
    tickThrough();
    EXPECT_EQ(settings.lastMaintenanceDay(), QStringLiteral("2024-03-06"));
}

TEST_F(FocusCoordinatorTest, ADamagedDatabaseIsReportedOnce)
{
    LogLines log;
    coordinator();
    // A schema that no longer parses is what SQLite calls a damaged database.
    database.write([](focuskit::Connection &db) {
        const qint64 version = db.scalar(QStringLiteral("PRAGMA schema_version")).toLongLong();
        db.execute(QStringLiteral("PRAGMA writable_schema = ON"));
        db.execute(QStringLiteral("UPDATE sqlite_schema SET sql = 'CREATE TABLE activity_interval (' "
                                  "WHERE name = 'activity_interval'"));
        db.execute(QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
    });
    tickThroughMaintenance();
    clock += day;
    tickThroughMaintenance();

    EXPECT_EQ(log.lines.filter(QStringLiteral("[Quillmark] maintenance failed: ")).size(), 2);
    ASSERT_EQ(notifications.posted().size(), 1);
    EXPECT_EQ(notifications.posted().front().title, QStringLiteral("Quillmark\u2019s database is damaged"));
    EXPECT_TRUE(notifications.posted().front().body.contains(QStringLiteral("damaged")))
        << notifications.posted().front().body.toStdString();
}

TEST_F(FocusCoordinatorTest, AVisibleDashboardIsReusedAndAClosedOneReplaced)
{
    coordinator().openDashboardWindow();
    DashboardModel *first = coordinator().dashboardModel();
    QSignalSpy reloads(first, &DashboardModel::snapshotChanged);
    coordinator().openDashboardWindow();
    ASSERT_EQ(windows.openedOf(Kind::dashboard).size(), 1u);
    EXPECT_EQ(windows.opened.front()->raises, 1);
    ASSERT_TRUE(testsupport::waitForLoad(*first));
    EXPECT_EQ(reloads.count(), 1); // the second open's load replaced the first's
    EXPECT_EQ(coordinator().windows().size(), 1u);

    windows.opened.front()->close();
    settle();
    EXPECT_TRUE(coordinator().windows().empty());
    // a closed window and its model are let go at once, not kept until the next open
    EXPECT_EQ(windows.opened.front(), nullptr);
    EXPECT_EQ(coordinator().dashboardModel(), nullptr);
    coordinator().openDashboardWindow();
    EXPECT_NE(coordinator().dashboardModel(), nullptr);
    EXPECT_EQ(coordinator().windows().size(), 1u);
}

// A minimised dashboard is replaced, as one that is not shown; it must not live on (the desktop
// can restore it, and a focus change reloads its model) after the model it shows is gone.
TEST_F(FocusCoordinatorTest, AReplacedMinimisedDashboardDoesNotOutliveItsModel)
{
    struct Case { Kind kind; void (*open)(FocusCoordinator &); DashboardModel *(FocusCoordinator::*model)() const; };
    for (const Case &c : {Case{Kind::dashboard, [](FocusCoordinator &self) { self.openDashboardWindow(); },
                               &FocusCoordinator::dashboardModel},
                          Case{Kind::compactDashboard, [](FocusCoordinator &self) { self.openCompactDashboardWindow(); },
                               &FocusCoordinator::compactDashboardModel}}) {
        SCOPED_TRACE(int(c.kind));
        c.open(coordinator());
        const QPointer<FakeWindow> first = windows.openedOf(c.kind).back();
        const QPointer<DashboardModel> firstModel = (coordinator().*c.model)();
        first->minimised = true;

        c.open(coordinator());
        EXPECT_TRUE(!first || firstModel) << "the minimised window shows a destroyed model";
        settle();
        EXPECT_EQ(first, nullptr);
        EXPECT_EQ(firstModel, nullptr);
        EXPECT_EQ(coordinator().windows().size(), 1u);
        windows.openedOf(c.kind).back()->close();
        settle();
    }
}

// The insights dashboard opened from the compact one shows that one's month in its first frame,
// while it is the month a new dashboard reads, of this day and of the running session.
TEST_F(FocusCoordinatorTest, TheInsightsDashboardStartsFromTheCompactOnesCurrentMonth)
{
    struct Case {
        const char *what;
        std::function<void(DashboardModel &compact)> change;
        bool startsFromIt;
    };
    const Case cases[]{
        {"as shown", [](DashboardModel &) {}, true},
        {"another range", [](DashboardModel &compact) { compact.setRange(DashboardModel::Range::week); }, false},
        {"a failure shown", [](DashboardModel &compact) { compact.setLastError(QStringLiteral("no")); }, false},
        {"a session started since", [this](DashboardModel &) {
             storeRunningSession(1500, true);
             coordinator().model().refresh();
         }, false},
        {"read yesterday", [this](DashboardModel &) { clock += day; }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        coordinator().openCompactDashboardWindow();
        DashboardModel &compact = *coordinator().compactDashboardModel();
        ASSERT_TRUE(testsupport::waitForLoad(compact));
        c.change(compact);
        ASSERT_TRUE(testsupport::waitForLoad(compact));
        const focuskit::DashboardSnapshot shown = *compact.snapshot();

        coordinator().openDashboardWindow();
        DashboardModel &insights = *coordinator().dashboardModel();
        EXPECT_EQ(!insights.isLoading(), c.startsFromIt);
        EXPECT_EQ(insights.range(), DashboardModel::firstRange);
        if (c.startsFromIt) {
            ASSERT_TRUE(insights.snapshot());
            EXPECT_EQ(insights.snapshot()->generatedAt, shown.generatedAt);
        }
        for (FakeWindow *window : windows.opened)
            if (window)
                window->close();
        settle();
        ASSERT_EQ(coordinator().dashboardModel(), nullptr);
    }
    coordinator().openDashboardWindow(); // with no compact dashboard open
    EXPECT_TRUE(coordinator().dashboardModel()->isLoading());
}

TEST_F(FocusCoordinatorTest, OnlyVisibleDashboardsFollowTheRunningSession)
{
    coordinator().openDashboardWindow();
    coordinator().openCompactDashboardWindow();
    const auto loaded = [this] {
        return testsupport::waitForLoad(*coordinator().dashboardModel())
               && testsupport::waitForLoad(*coordinator().compactDashboardModel());
    };
    ASSERT_TRUE(loaded());
    const auto dashboards = windows.opened;
    dashboards[0]->minimised = true;
    storeRunningSession(1500, true);
    coordinator().model().refresh();

    coordinator().tick();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(coordinator().dashboardModel()->snapshot()->running, std::nullopt);
    EXPECT_TRUE(coordinator().compactDashboardModel()->snapshot()->running);

    dashboards[0]->minimised = false;
    coordinator().tick();
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(coordinator().dashboardModel()->snapshot()->running);
}

TEST_F(FocusCoordinatorTest, TheCompactDashboardShowsTheAskedDay)
{
    const QDate yesterday(2024, 3, 4);
    const double yesterdayStart = tenAm - 10 * 3600 - day;
    coordinator().openCompactDashboardWindow(yesterday);
    EXPECT_EQ(coordinator().compactDashboardModel()->cargo().selectedShipDay(), yesterdayStart);
    coordinator().compactDashboardModel()->cargo().select(clock);
    coordinator().openCompactDashboardWindow(yesterday); // visible: the same window shows the day
    EXPECT_EQ(windows.openedOf(Kind::compactDashboard).size(), 1u);
    EXPECT_EQ(coordinator().compactDashboardModel()->cargo().selectedShipDay(), yesterdayStart);
}

TEST_F(FocusCoordinatorTest, EndingFromTheIslandShowsTheReportWithoutNotifying)
{
    storeRunningSession(1500, true);
    coordinator().setIslandExpanded(true);
    island.actions.onEndSession();
    EXPECT_TRUE(notifications.posted().isEmpty());
    EXPECT_FALSE(coordinator().model().islandState().islandExpanded());
    EXPECT_EQ(windows.openedOf(Kind::sessionReport).size(), 1u);
    EXPECT_EQ(database.sessions(tenAm, calendar).front().endReason, SessionEndReason::endedEarly);

    island.actions.onEndSession(); // nothing runs any more
    EXPECT_EQ(windows.openedOf(Kind::sessionReport).size(), 1u);
}

TEST_F(FocusCoordinatorTest, TheReportAtTheEndReadsAsTheOneOpenedLater)
{
    struct Case { const char *how; SessionEndReason reason; const char *ending; };
    for (const Case &c : {Case{"island", SessionEndReason::endedEarly, "Ended early"},
                          Case{"ticker", SessionEndReason::completed, "Finished"}}) {
        SCOPED_TRACE(c.how);
        database.write([](focuskit::Connection &db) {
            db.execute(QStringLiteral("DELETE FROM session"));
            db.execute(QStringLiteral("DELETE FROM activity_interval"));
        });
        const double started = clock;
        storeRunningSession(600, true);
        storeActivity(editor, started, std::nullopt);
        coordinator().model().refresh();
        clock = started + 600;
        const qsizetype announced = island.announcements.size();
        if (c.reason == SessionEndReason::endedEarly)
            island.actions.onEndSession();
        else
            coordinator().tick();
        const auto reports = windows.openedOf(Kind::sessionReport);
        ASSERT_FALSE(reports.empty());
        const FakeWindow &atEnd = *reports.back();
        ASSERT_TRUE(atEnd.session && atEnd.outcome);
        EXPECT_EQ(atEnd.session->endReason, c.reason);
        // only the end the user asked for brings its report to the keyboard
        EXPECT_EQ(atEnd.reportFocus, c.reason == SessionEndReason::endedEarly ? WindowFocus::take : WindowFocus::leave);
        EXPECT_EQ(atEnd.session->endedAt, started + 600);
        // the end that leaves the keyboard alone is spoken instead
        if (c.reason == SessionEndReason::completed) {
            ASSERT_EQ(island.announcements.size(), announced + 1);
            EXPECT_EQ(island.announcements.back(),
                      QStringLiteral("Time's up. %1, 10 minutes focused. Its report is open.").arg(sessionDisplayTitle(*atEnd.session)));
        } else {
            EXPECT_EQ(island.announcements.size(), announced);
        }

        clock = started + 7200; // reopened from the dashboard much later
        coordinator().openSessionWindow(database.recentSessions(1).front());
        const FakeWindow &later = *windows.openedOf(Kind::sessionReport).back();
        EXPECT_EQ(atEnd.session, later.session);
        EXPECT_EQ(later.reportFocus, WindowFocus::take);
        ASSERT_TRUE(later.session && later.outcome);
        const SessionReportModel first(*atEnd.session, atEnd.goal, *atEnd.outcome, clock);
        const SessionReportModel second(*later.session, later.goal, *later.outcome, clock);
        EXPECT_TRUE(first.subtitle().endsWith(QString::fromUtf8(c.ending))) << first.subtitle().toStdString();
        EXPECT_EQ(first.subtitle(), second.subtitle());
        EXPECT_EQ(first.tickLabels(), second.tickLabels()) << "the axis ends at the stored end, not now";
        EXPECT_EQ(first.focusedText(), second.focusedText());
        clock = started + 7200 + 60;
    }
}

TEST_F(FocusCoordinatorTest, TimeUpNotificationsFollowTheSetting)
{
    settings.setNotificationsEnabled(false);
    storeRunningSession(60, true);
    coordinator();
    clock += 60;
    coordinator().tick();
    EXPECT_TRUE(notifications.posted().isEmpty());
    EXPECT_EQ(windows.openedOf(Kind::sessionReport).size(), 1u);
}

TEST_F(FocusCoordinatorTest, TimeUpBodyNamesTheSessionAndItsFocusedTime)
{
    struct Case { const char *title; qint64 seconds; const char *body; };
    for (const Case &c : {Case{"Chapter three outline", 1500, "Chapter three outline \u00B7 25m focused"},
                          Case{"Focus session", 59, "Focus session \u00B7 59s focused"},
                          Case{"Focus session", -4, "Focus session \u00B7 0s focused"}}) {
        SCOPED_TRACE(c.body);
        FakeNotificationSink sink;
        postTimeUpNotification(sink, settings, QString::fromUtf8(c.title), c.seconds);
        ASSERT_EQ(sink.posted().size(), 1);
        EXPECT_EQ(sink.posted().front().body, QString::fromUtf8(c.body));
    }
    focuskit::Session blank;
    blank.title = QStringLiteral(" \n ");
    EXPECT_EQ(sessionDisplayTitle(blank), QStringLiteral("Focus session"));
}

TEST_F(FocusCoordinatorTest, ReportsOpenAnewAndCloseThemselves)
{
    const focuskit::Session session = storeRunningSession(1500, true);
    coordinator().model().endSession(SessionEndReason::endedEarly);
    database.setGoalState(*session.goalId, focuskit::GoalState::archived, clock);
    coordinator().model().refresh();
    const focuskit::Session stored = database.sessions(tenAm, calendar).front();

    coordinator().openSessionWindow(stored);
    coordinator().openSessionWindow(stored);
    const auto reports = windows.openedOf(Kind::sessionReport);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]->goal, std::nullopt); // its goal is archived
    reports[0]->onClose();
    settle();
    EXPECT_EQ(coordinator().windows().size(), 1u);

    breakTable(QStringLiteral("focus_run"));
    coordinator().openSessionWindow(stored); // unreadable runs: no window
    EXPECT_EQ(windows.opened.size(), 2u);
}

TEST_F(FocusCoordinatorTest, ExpandingTwiceDoesNothingTheSecondTime)
{
    coordinator().setIslandExpanded(true);
    coordinator().setIslandExpanded(true);
    EXPECT_EQ(island.calls, (QStringList{"install", "layout", "expand"}));
    EXPECT_TRUE(coordinator().islandCargo().refreshedAt()); // loaded on expanding
}

TEST_F(FocusCoordinatorTest, OpeningFromTheKeyboardPutsItOnTheFirstControlEvenWhenOpen)
{
    coordinator().openIslandFromKeyboard();
    coordinator().openIslandFromKeyboard();
    EXPECT_EQ(island.calls, (QStringList{"install", "layout", "expand", "focusFirstControl", "focusFirstControl"}));
}

TEST_F(FocusCoordinatorTest, TheTrackingSwitchStartsAndStopsOnlyTheEngine)
{
    storeRunningSession(1500, true);
    coordinator().permissions().setTrackingEnabled(true);
    EXPECT_TRUE(settings.trackingEnabled());
    EXPECT_TRUE(engine.isRunning());
    coordinator().permissions().setTrackingEnabled(false);
    EXPECT_FALSE(engine.isRunning());
    EXPECT_TRUE(coordinator().model().session()); // the session runs on
}

// At launch the island shows first: tracking starts at its first frame, or after a bound when the
// island draws none, and not when it was turned off meanwhile.
TEST_F(FocusCoordinatorTest, TrackingStartsOnceTheIslandHasDrawnItsFirstFrame)
{
    settings.setTrackingEnabled(true);
    coordinator().startTrackingAfterIsland();
    EXPECT_FALSE(engine.isRunning());
    EXPECT_TRUE(engine.hasPendingStart());
    island.drawFirstFrame();
    EXPECT_TRUE(engine.isRunning());

    engine.stop(clock);
    coordinator().startTrackingAfterIsland();
    coordinator().permissions().setTrackingEnabled(false);
    island.drawFirstFrame();
    EXPECT_FALSE(engine.isRunning());

    // an island that is never drawn
    coordinator().permissions().setTrackingEnabled(true);
    engine.stop(clock);
    coordinator().startTrackingAfterIsland();
    EXPECT_FALSE(engine.isRunning());
    EXPECT_TRUE(QTest::qWaitFor([this] { return engine.isRunning(); }, 4 * FocusCoordinator::islandFrameWaitMs));
}

// The planner that had the keyboard closes as the session starts: what runs now is said instead.
// Started from the keyboard, the island stays open with the keyboard on the running session; a
// click collapses it.
TEST_F(FocusCoordinatorTest, AStartFromThePlannerIsAnnouncedAndAKeyStartKeepsTheKeyboardOnIt)
{
    coordinator();
    island.actions.onToggle();
    storeRunningSession(600, true);
    coordinator().model().refresh();
    island.calls.clear();
    island.actions.onStartSession(true);
    ASSERT_EQ(island.announcements.size(), 1);
    EXPECT_EQ(island.announcements.front(),
              QStringLiteral("Session started: %1. Time remaining, 10 minutes.")
                  .arg(sessionDisplayTitle(*coordinator().model().session())));
    EXPECT_TRUE(coordinator().model().islandState().islandExpanded());
    EXPECT_EQ(island.calls, QStringList{QStringLiteral("focusRunningSession")});

    island.calls.clear();
    island.actions.onStartSession(false);
    EXPECT_FALSE(coordinator().model().islandState().islandExpanded());
    EXPECT_FALSE(island.calls.contains(QStringLiteral("focusRunningSession")));
}

TEST_F(FocusCoordinatorTest, IslandActionsReachTheCoordinatorWhileItExists)
{
    int settingsOpened = 0;
    int updateRequested = 0;
    coordinator().onOpenSettings = [&] { ++settingsOpened; };
    coordinator().onInstallUpdate = [&] { ++updateRequested; };
    coordinator().model().islandState().setPendingUpdateVersion(QStringLiteral("2.1"));
    settings.setTrackingEnabled(true);

    island.actions.onToggle();
    EXPECT_TRUE(coordinator().model().islandState().islandExpanded());
    island.actions.onStartSession(false); // after the planner started one: tracking on, island collapsed
    EXPECT_TRUE(engine.isRunning());
    EXPECT_FALSE(coordinator().model().islandState().islandExpanded());

    island.actions.onToggle();
    island.actions.onInstallUpdate();
    EXPECT_FALSE(coordinator().model().islandState().islandExpanded());
    EXPECT_EQ(coordinator().model().islandState().pendingUpdateVersion(), std::nullopt);
    EXPECT_EQ(updateRequested, 1);

    island.actions.onToggle();
    island.actions.onExploreCargoDay(QDate(2024, 3, 4));
    EXPECT_FALSE(coordinator().model().islandState().islandExpanded());
    ASSERT_EQ(windows.openedOf(Kind::compactDashboard).size(), 1u);
    EXPECT_TRUE(coordinator().compactDashboardModel()->cargo().selectedShipDay());

    island.actions.onOpenSettings();
    EXPECT_EQ(settingsOpened, 1);

    const IslandHost::Actions actions = island.actions;
    dropCoordinator();
    actions.onOpenSettings(); // the coordinator is gone: nothing happens
    actions.onToggle();
    EXPECT_EQ(settingsOpened, 1);
}

TEST_F(FocusCoordinatorTest, WhereTheIslandGetsNoKeysThePlannerOpensAsAWindow)
{
    plannerInWindow = true;
    settings.setTrackingEnabled(true);
    coordinator();
    island.actions.onToggle();
    EXPECT_FALSE(coordinator().model().islandState().islandExpanded());
    ASSERT_EQ(windows.openedOf(Kind::planner).size(), 1u);
    const QPointer<FakeWindow> planner = windows.openedOf(Kind::planner).front();
    coordinator().openIslandFromKeyboard(); // the open one comes forward
    EXPECT_EQ(windows.openedOf(Kind::planner).size(), 1u);
    EXPECT_EQ(planner->raises, 1);

    // The planner started a session: tracking on and the window closed; the island now opens on it.
    storeRunningSession(1500, false);
    coordinator().model().refresh();
    planner->plannerActions.onStart();
    EXPECT_TRUE(engine.isRunning());
    EXPECT_FALSE(planner->isVisible());
    const std::size_t opened = windows.opened.size();
    island.actions.onToggle();
    EXPECT_TRUE(coordinator().model().islandState().islandExpanded());
    EXPECT_EQ(windows.opened.size(), opened);
}

TEST_F(FocusCoordinatorTest, TheSharedOneIsBuiltOnceAndRefusesReentry)
{
    TrackingEngine *available = nullptr;
    FocusCoordinator *reentered = reinterpret_cast<FocusCoordinator *>(1);
    std::optional<SharedFocusCoordinator> owner;
    owner.emplace(SharedFocusCoordinator::Setup{
        [&] { return available; },
        [] { return std::optional<QString>(QStringLiteral("database locked")); },
        [&] {
            reentered = owner->make();
            return services();
        },
    });

    EXPECT_EQ(owner->make(), nullptr);
    EXPECT_EQ(owner->error(), QStringLiteral("database locked"));

    available = &engine;
    FocusCoordinator *shared = owner->make();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(reentered, nullptr);
    EXPECT_EQ(owner->error(), std::nullopt);
    EXPECT_EQ(owner->make(), shared);
    EXPECT_EQ(owner->get(), shared);
    EXPECT_EQ(island.calls.count(QStringLiteral("install")), 1);
    EXPECT_TRUE(shared->ticker().isActive());
    EXPECT_EQ(shared->ticker().interval(), FocusCoordinator::quietTickMilliseconds); // no session

    const QPointer<FocusCoordinator> built = shared;
    owner.reset();
    EXPECT_TRUE(built.isNull());
}

// Busy, full and missing files

/**
 * A full disk for the database files opened after its first use: while `full` is set, every write
 * to them fails with SQLITE_FULL, as write() failing with ENOSPC makes SQLite fail; reads go on.
 * It is the default SQLite file system from then on, passing everything else to the one it wraps.
 */
class FullDisk
{
public:
    static FullDisk &instance()
    {
        static FullDisk disk;
        return disk;
    }

    std::atomic<bool> full = false;

private:
    FullDisk()
    {
        s_base = sqlite3_vfs_find(nullptr);
        m_vfs = *s_base;
        m_vfs.zName = "quillmark-full-disk";
        m_vfs.xOpen = &open;
        sqlite3_vfs_register(&m_vfs, 1);
    }

    // The file is the wrapped file system's own; only its table of methods (one per kind of file)
    // is swapped for a copy whose xWrite can fail.
    struct Patch {
        sqlite3_io_methods methods;
        const sqlite3_io_methods *original;
    };

    static int open(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
    {
        const int rc = s_base->xOpen(s_base, name, file, flags, outFlags);
        if (rc != SQLITE_OK || !file->pMethods)
            return rc;
        auto patch = std::find_if(s_patches.begin(), s_patches.end(),
                                  [file](const Patch &p) { return p.original == file->pMethods; });
        if (patch == s_patches.end()) {
            s_patches.push_back({*file->pMethods, file->pMethods});
            s_patches.back().methods.xWrite = &write;
            patch = std::prev(s_patches.end());
        }
        file->pMethods = &patch->methods;
        return rc;
    }

    static int write(sqlite3_file *file, const void *data, int amount, sqlite3_int64 offset)
    {
        if (instance().full)
            return SQLITE_FULL;
        const auto patch = std::find_if(s_patches.begin(), s_patches.end(),
                                        [file](const Patch &p) { return &p.methods == file->pMethods; });
        return patch->original->xWrite(file, data, amount, offset);
    }

    sqlite3_vfs m_vfs{};
    static inline sqlite3_vfs *s_base = nullptr;
    static inline std::list<Patch> s_patches; // a list: the files point into it
};

focuskit::ActivitySnapshot inFront(const QString &bundleId, double at)
{
    return {at, focuskit::ActivityState::active, bundleId, bundleId, std::nullopt, false};
}

/** The coordinator over a database in a real file, which another connection can lock and the test
    can move, replace or delete. */
class DataFileTest : public FocusCoordinatorTest
{
protected:
    explicit DataFileTest(double heartbeatSeconds = TrackingEngine::defaultHeartbeatSeconds)
        : FocusCoordinatorTest(location(), heartbeatSeconds)
        , m_path(*focuskit::DatabaseLocation::temporary(s_name).path())
    {
    }
    ~DataFileTest() override
    {
        for (const char *suffix : {"", "-wal", "-shm", "-owner", ".away", "-waiting", "-ending"})
            QFile::remove(m_path + QLatin1String(suffix));
    }

    const QString &path() const { return m_path; }
    /** The same file again, as the next start opens it. */
    static focuskit::DatabaseLocation sameFile() { return focuskit::DatabaseLocation::temporary(s_name); }

private:
    /** A new file of its own, on the disk that can fill up. */
    static focuskit::DatabaseLocation location()
    {
        FullDisk::instance().full = false;
        s_name = QUuid::createUuid().toString(QUuid::WithoutBraces);
        return focuskit::DatabaseLocation::temporary(s_name);
    }

    static inline QString s_name;
    QString m_path;
};

TEST_F(DataFileTest, AnEndAskedForWhileAnotherProgramLocksTheFileHappensOnceItIsFreeAtTheTimeAsked)
{
    storeRunningSession(1500, false);
    ErrorLine islandLine;
    islandLine.follow(coordinator().model(), {StorageAction::endSession});
    coordinator().setIslandExpanded(true);
    clock = tenAm + 600;
    focuskit::Connection other = focuskit::Connection::openFile(path());
    other.execute(QStringLiteral("BEGIN IMMEDIATE"));

    island.actions.onEndSession();
    EXPECT_EQ(islandLine.text(),
              QStringLiteral("Couldn't end the session. Another program may be using Quillmark's data file. "
                             "Quillmark keeps trying, and the session ends at the time you asked."));
    EXPECT_TRUE(coordinator().model().hasSession());
    EXPECT_TRUE(coordinator().model().islandState().islandExpanded());
    clock += 30;
    coordinator().tick();
    EXPECT_TRUE(windows.openedOf(Kind::sessionReport).empty());

    other.execute(QStringLiteral("COMMIT"));
    clock += 30;
    coordinator().tick();
    ASSERT_EQ(windows.openedOf(Kind::sessionReport).size(), 1u);
    EXPECT_TRUE(windows.openedOf(Kind::sessionReport).front()->saved);
    const focuskit::Session ended = database.sessions(tenAm, calendar).front();
    EXPECT_EQ(ended.endedAt, tenAm + 600);
    EXPECT_EQ(ended.endReason, SessionEndReason::endedEarly);
    EXPECT_EQ(islandLine.text(), QString());
    EXPECT_FALSE(coordinator().model().islandState().islandExpanded());
}

TEST_F(DataFileTest, AnEndStillRefusedWhenTheProgramEndsIsStoredAtTheNextStartAsAsked)
{
    enum class Meanwhile { nothing, endedElsewhere, heldAgainAtStart };
    struct Case { const char *what; Meanwhile meanwhile; double endedAfter; SessionEndReason reason; };
    const QString kept = path() + QStringLiteral("-ending");
    double start = tenAm;
    for (const Case &c : {Case{"free again", Meanwhile::nothing, 600, SessionEndReason::endedEarly},
                          Case{"ended elsewhere", Meanwhile::endedElsewhere, 700, SessionEndReason::abandoned},
                          // between the tracker's start and the focus model's
                          Case{"held again", Meanwhile::heldAgainAtStart, 600, SessionEndReason::endedEarly}}) {
        SCOPED_TRACE(c.what);
        start += day;
        clock = start;
        // a hard stop: the next start would otherwise end it at its planned end, as "completed"
        const focuskit::Session session = storeRunningSession(1500, true);
        coordinator();
        clock = start + 600;
        std::optional<focuskit::Connection> other = focuskit::Connection::openFile(path());
        other->execute(QStringLiteral("BEGIN IMMEDIATE"));
        island.actions.onEndSession();
        ASSERT_TRUE(coordinator().model().pendingEnd());

        coordinator().settleBeforeExit(0); // the program ends while the file is still held
        dropCoordinator();
        other.reset();
        EXPECT_TRUE(QFile::exists(kept));
        if (c.meanwhile == Meanwhile::endedElsewhere)
            database.endSession(session.id, start + 700, SessionEndReason::abandoned, calendar, 0);

        clock = start + 2000;
        focuskit::AppDatabase next(sameFile(), [this] { return clock; });
        TrackingEngine nextEngine(next, source, clock);
        if (c.meanwhile == Meanwhile::heldAgainAtStart) {
            other.emplace(focuskit::Connection::openFile(path()));
            other->execute(QStringLiteral("BEGIN IMMEDIATE"));
        }
        FocusCoordinator restarted(nextEngine, services());
        restarted.installIsland();
        if (other) {
            ASSERT_TRUE(restarted.model().pendingEnd()); // waits, and the ticker tries it again
            EXPECT_TRUE(QFile::exists(kept));
            other.reset();
        }
        restarted.tick();
        EXPECT_FALSE(restarted.model().hasSession());
        const std::vector<focuskit::Session> recent = next.recentSessions(1);
        ASSERT_EQ(recent.size(), 1u);
        EXPECT_EQ(recent.front().id, session.id);
        EXPECT_EQ(recent.front().endedAt, start + c.endedAfter);
        EXPECT_EQ(recent.front().endReason, c.reason);
        EXPECT_FALSE(QFile::exists(kept));
    }
}

TEST_F(DataFileTest, AFileMovedAwayIsLetGoAtOnceAndToldOnce)
{
    storeRunningSession(1500, false);
    coordinator().tick();
    EXPECT_FALSE(coordinator().dataFile().isFileGone());
    ErrorLine islandLine;
    islandLine.follow(coordinator().model(), {StorageAction::endSession});

    const QString away = path() + QStringLiteral(".away");
    ASSERT_TRUE(QFile::rename(path(), away));
    coordinator().tick();
    coordinator().tick();
    EXPECT_TRUE(coordinator().dataFile().isFileGone());
    ASSERT_EQ(notifications.posted().size(), 1);
    EXPECT_EQ(notifications.posted().front().title, QStringLiteral("Quillmark\u2019s data file is gone"));
    EXPECT_TRUE(notifications.posted().front().body.contains(QStringLiteral("Quit Quillmark and start it again")));
    EXPECT_EQ(coordinator().model().dataFileWarning(), notifications.posted().front().body);
    // nothing of the moved file is left at the path for the next file there to replay
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-shm")));

    // once let go, the file stays so even when it comes back: the caches knew it as it was
    ASSERT_TRUE(QFile::rename(away, path()));
    coordinator().tick();
    EXPECT_TRUE(coordinator().dataFile().isFileGone());
    EXPECT_EQ(notifications.posted().size(), 1);

    island.actions.onEndSession();
    EXPECT_TRUE(windows.openedOf(Kind::sessionReport).empty());
    EXPECT_TRUE(islandLine.text().contains(QStringLiteral("moved or deleted"))) << islandLine.text().toStdString();
}

TEST_F(DataFileTest, WithTheDiskFullTheLiveViewShowsFocusAndTheEndWaitsForRoom)
{
    storeRunningSession(1500, false); // the editor counts
    ErrorLine islandLine;
    islandLine.follow(coordinator().model(), {StorageAction::endSession});
    coordinator().setIslandExpanded(true);
    engine.start();
    source.onChange(inFront(chat, tenAm));
    FullDisk::instance().full = true;

    // the switch to work cannot be written; the tracker keeps it, and the live view counts it
    source.onChange(inFront(editor, tenAm + 60));
    ASSERT_TRUE(engine.writer().hasWaitingChanges());
    clock = tenAm + 120;
    coordinator().tick();
    ASSERT_TRUE(coordinator().model().live());
    EXPECT_NEAR(coordinator().model().live()->focused, 60, 0.001);
    EXPECT_EQ(coordinator().model().live()->timeline.back().kind, focuskit::RunKind::focused);

    island.actions.onEndSession();
    EXPECT_TRUE(islandLine.text().startsWith(
        QStringLiteral("Couldn't end the session. The disk is full. Free some space and try again.")))
        << islandLine.text().toStdString();
    EXPECT_TRUE(coordinator().model().hasSession());
    EXPECT_TRUE(coordinator().model().islandState().islandExpanded());
    EXPECT_TRUE(windows.openedOf(Kind::sessionReport).empty());

    FullDisk::instance().full = false;
    clock = tenAm + 150;
    coordinator().tick();
    ASSERT_EQ(windows.openedOf(Kind::sessionReport).size(), 1u);
    const focuskit::Session ended = database.sessions(tenAm, calendar).front();
    EXPECT_EQ(ended.endedAt, tenAm + 120); // when the user asked
    EXPECT_EQ(ended.focusedSeconds, 60);   // the waiting switch was written first
    EXPECT_EQ(islandLine.text(), QString());
    EXPECT_FALSE(engine.writer().hasWaitingChanges());
}

// Another program's lock and a full disk are told alike: once when the recording starts to wait,
// on the island and in a notification, and once when what waited is in the file.
TEST_F(DataFileTest, AHoldupIsToldOnceWhereTheUserLooksAndSoIsItsEnd)
{
    std::optional<focuskit::Connection> other;
    struct Case {
        const char *name;
        std::function<void()> hold;
        std::function<void()> release;
        FakeNotificationSink::Notification told;
        FakeNotificationSink::Notification ended;
    };
    const Case cases[] = {
        {"another program's lock",
         [&] {
             other.emplace(focuskit::Connection::openFile(path()));
             other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
         },
         [&] { other.reset(); },
         {QStringLiteral("Quillmark\u2019s data file is in use"), StorageFailure::fileHeldNotice()},
         {QStringLiteral("Quillmark saved what it kept"), StorageFailure::fileFreeAgainNotice()}},
        {"a full disk", [] { FullDisk::instance().full = true; }, [] { FullDisk::instance().full = false; },
         {QStringLiteral("The disk is full"), StorageFailure::diskFullNotice()},
         {QStringLiteral("Quillmark saved what it kept"), StorageFailure::diskRoomAgainNotice()}},
    };
    coordinator();
    engine.start();
    double at = tenAm;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = notifications.posted().size();
        source.onChange(inFront(chat, at += 60));
        c.hold();
        source.onChange(inFront(editor, at += 60));
        coordinator().tick();
        source.onChange(inFront(chat, at += 60));
        EXPECT_EQ(notifications.posted().mid(before), QList{c.told});
        EXPECT_EQ(coordinator().model().dataFileWarning(), c.told.body);

        c.release();
        source.onChange(inFront(editor, at += 60));
        EXPECT_EQ(notifications.posted().mid(before), (QList{c.told, c.ended}));
        EXPECT_EQ(coordinator().model().dataFileWarning(), QString());
        EXPECT_FALSE(engine.writer().hasWaitingChanges());
    }
}

/** Beats every 50 ms, so a test sees heartbeats come and go. */
class QuickHeartbeatDataFileTest : public DataFileTest
{
protected:
    QuickHeartbeatDataFileTest()
        : DataFileTest(0.05)
    {
    }
};

TEST_F(QuickHeartbeatDataFileTest, AFullDiskIsToldOnTheIslandAtTheFirstFailedWriteUntilWritesSucceedAgain)
{
    const auto warning = [this] { return coordinator().model().dataFileWarning(); };
    coordinator();
    engine.start();
    source.onChange(inFront(chat, tenAm));
    EXPECT_EQ(warning(), QString());

    FullDisk::instance().full = true; // no switch: the first write to fail is the heartbeat
    clock += 30; // a beat that rewrites the same instant writes nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return !warning().isEmpty(); }, 10000));
    EXPECT_EQ(warning(), StorageFailure::diskFullNotice());
    source.onChange(inFront(editor, tenAm + 60));
    EXPECT_TRUE(engine.writer().hasWaitingChanges());

    FullDisk::instance().full = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return warning().isEmpty(); }, 10000));
    EXPECT_FALSE(engine.writer().hasWaitingChanges());
}

} // namespace
