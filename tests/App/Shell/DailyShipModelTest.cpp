#include "App/Shell/Models/DailyShipModel.h"

#include "App/Shell/Models/DashboardModel.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "tests/App/Shell/ShellRig.h"
#include "tests/App/Support/DashboardLoads.h"

#include <QFile>
#include <QSignalSpy>
#include <QUuid>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

using namespace quillmark;
using namespace quillmark::test;
using focuskit::SessionEndReason;

namespace {

constexpr double day = 86400;

class DailyShipModelTest : public ShellRig
{
protected:
    /** A session of `seconds` that starts now, ended at once by moving the clock. */
    focuskit::Session finishSession(double seconds)
    {
        const focuskit::Session session = storeRunningSession(1500, false);
        clock += seconds;
        database.endSession(session.id, clock, SessionEndReason::endedEarly, calendar, 5);
        return session;
    }

    DailyShipModel cargo{database, calendar};
};

TEST_F(DailyShipModelTest, LoadsOnlyWhenTheRunningSessionOrTheDayChanged)
{
    EXPECT_EQ(cargo.refreshedAt(), std::nullopt); // nothing loaded at creation
    QSignalSpy sessions(&cargo, &DailyShipModel::shipSessionsChanged);
    // each call comes a second later, so every load shows as a new refreshedAt
    int loads = 0;
    const auto refresh = [&](const std::optional<focuskit::Session> &running) {
        clock += 1;
        const std::optional<double> before = cargo.refreshedAt();
        cargo.refreshIfNeeded(running, clock);
        loads += cargo.refreshedAt() != before;
    };

    refresh(std::nullopt); // first load
    refresh(std::nullopt);
    EXPECT_EQ(loads, 1);

    const focuskit::Session running = storeRunningSession(1500, true);
    refresh(running);
    refresh(running); // only grew
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(cargo.runningForShownDay(), running);

    database.endSession(running.id, clock, SessionEndReason::endedEarly, calendar, 5);
    refresh(std::nullopt);
    EXPECT_EQ(loads, 3);
    EXPECT_EQ(cargo.shipSessions().size(), 1u);
    EXPECT_EQ(sessions.count(), 1);

    clock = tenAm + day; // midnight passed
    refresh(std::nullopt);
    EXPECT_EQ(loads, 4);
    EXPECT_TRUE(cargo.shipSessions().empty()); // a model left on today follows the day
}

TEST_F(DailyShipModelTest, SelectionNeverHoldsTodayOrAFutureDay)
{
    const focuskit::Session yesterdays = finishSession(600);
    const double yesterdayMidnight = tenAm - 10 * 3600;
    clock = tenAm + day;

    cargo.select(clock - 3600);
    EXPECT_EQ(cargo.selectedShipDay(), std::nullopt);
    cargo.select(tenAm + 5 * 3600); // yesterday at 15:00
    EXPECT_EQ(cargo.selectedShipDay(), yesterdayMidnight);
    ASSERT_EQ(cargo.shipSessions().size(), 1u);
    EXPECT_EQ(cargo.shipSessions().front().id, yesterdays.id);
    cargo.select(clock + 7 * day); // next week shows today
    EXPECT_EQ(cargo.selectedShipDay(), std::nullopt);

    cargo.moveSelection(-1);
    EXPECT_EQ(cargo.selectedShipDay(), yesterdayMidnight);
    cargo.moveSelection(+1);
    EXPECT_EQ(cargo.selectedShipDay(), std::nullopt);
    cargo.moveSelection(+1);
    EXPECT_EQ(cargo.selectedShipDay(), std::nullopt);
}

TEST_F(DailyShipModelTest, ASelectedDayKeepsItsDateInANewTimeZone)
{
    const focuskit::Calendar berlin{QTimeZone("Europe/Berlin"), Qt::Monday};
    ASSERT_TRUE(berlin.timeZone.isValid());
    clock = tenAm + 2 * day; // Thursday 7 March 2024, 11:00 in Berlin
    DailyShipModel travelling(database, berlin);
    travelling.select(tenAm); // Tuesday
    ASSERT_EQ(focuskit::CalendarDay::dateOf(travelling.shownDay(), berlin), QDate(2024, 3, 5));

    travelling.setCalendar(calendar); // west to UTC, where Berlin's midnight is still Monday
    EXPECT_EQ(travelling.selectedShipDay(), tenAm - 10 * 3600);
    const focuskit::Calendar kiritimati{QTimeZone("Pacific/Kiritimati"), Qt::Monday};
    travelling.setCalendar(kiritimati); // +14:00: the Tuesday selected is still in the past
    EXPECT_EQ(focuskit::CalendarDay::dateOf(travelling.shownDay(), kiritimati), QDate(2024, 3, 5));
    clock = tenAm + 3600; // a selected day that is today in the new zone shows as today
    travelling.setCalendar(calendar);
    EXPECT_EQ(travelling.selectedShipDay(), std::nullopt);
}

// Samoa skipped 30 December 2011: the 29th (-10:00) ran on into the 31st (+14:00).
TEST_F(DailyShipModelTest, TheDayArrowsStepOverADaySkippedWhole)
{
    const focuskit::Calendar apia{QTimeZone("Pacific/Apia"), Qt::Monday};
    ASSERT_TRUE(apia.timeZone.isValid());
    const double twentyNinth = 1325152800;
    const double thirtyFirst = 1325239200;
    clock = twentyNinth + 12 * 3600;
    const focuskit::Session session = storeRunningSession(1500, false);
    clock += 600;
    database.endSession(session.id, clock, SessionEndReason::endedEarly, apia, 5);
    clock = thirtyFirst + 2 * day;
    DailyShipModel samoa(database, apia);

    samoa.select(thirtyFirst);
    samoa.moveSelection(-1);
    EXPECT_EQ(samoa.selectedShipDay(), twentyNinth);
    ASSERT_EQ(samoa.shipSessions().size(), 1u);
    EXPECT_EQ(samoa.shipSessions().front().id, session.id);
    samoa.moveSelection(+1);
    EXPECT_EQ(samoa.selectedShipDay(), thirtyFirst);
}

TEST_F(DailyShipModelTest, RunningSessionBelongsToTheDayItStarted)
{
    clock = tenAm + 14 * 3600 - 60; // 23:59
    const focuskit::Session running = storeRunningSession(1500, true);
    clock += 120; // 00:01 the next day
    cargo.reload(running);
    EXPECT_EQ(cargo.runningForShownDay(), std::nullopt);
    cargo.moveSelection(-1);
    EXPECT_EQ(cargo.runningForShownDay(), running);
}

TEST_F(DailyShipModelTest, AFailedLoadEmptiesTheListUntilOneSucceeds)
{
    finishSession(600);
    cargo.reload(std::nullopt);
    ASSERT_EQ(cargo.shipSessions().size(), 1u);
    breakTable(QStringLiteral("session"));
    cargo.reload(std::nullopt);
    EXPECT_TRUE(cargo.shipSessions().empty());
    EXPECT_TRUE(cargo.shipError());
    restoreTable(QStringLiteral("session"));
    cargo.reload(std::nullopt);
    EXPECT_EQ(cargo.shipSessions().size(), 1u);
    EXPECT_EQ(cargo.shipError(), std::nullopt);
}

class DashboardModelTest : public DailyShipModelTest
{
};

TEST_F(DashboardModelTest, ANewModelLoadsTheMonthAndItsCargo)
{
    const focuskit::Session running = storeRunningSession(1500, true);
    DashboardModel dashboard(database, calendar);
    EXPECT_EQ(dashboard.range(), DashboardModel::Range::month);
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    ASSERT_TRUE(dashboard.snapshot());
    EXPECT_EQ(dashboard.snapshot()->running, running);
    EXPECT_EQ(dashboard.cargo().running(), running);
    EXPECT_TRUE(dashboard.cargo().refreshedAt());
}

TEST_F(DashboardModelTest, TheSnapshotIsBuiltOffTheThreadThatAsked)
{
    // The asking thread holds the connection: a build on it would fail at once (a nested read),
    // a build on the worker waits for the read to end.
    std::unique_ptr<DashboardModel> dashboard;
    database.read([&](focuskit::Connection &) {
        dashboard = std::make_unique<DashboardModel>(database, calendar);
        EXPECT_TRUE(dashboard->isLoading());
    });
    EXPECT_EQ(dashboard->snapshot(), std::nullopt);
    ASSERT_TRUE(testsupport::waitForLoad(*dashboard));
    EXPECT_TRUE(dashboard->snapshot());
    EXPECT_EQ(dashboard->lastError(), std::nullopt);
}

TEST_F(DashboardModelTest, EveryLoadNotifiesTheSnapshotButTheRangeOnlyWhenItChanged)
{
    DashboardModel dashboard(database, calendar);
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    QSignalSpy range(&dashboard, &DashboardModel::rangeChanged);
    QSignalSpy snapshot(&dashboard, &DashboardModel::snapshotChanged);
    dashboard.setRange(DashboardModel::Range::quarter);
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    dashboard.setRangeText(QStringLiteral("90D")); // the views' range control
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    EXPECT_EQ(range.count(), 1);
    EXPECT_EQ(snapshot.count(), 2);
    EXPECT_EQ(dashboard.snapshot()->range, DashboardModel::Range::quarter);
    dashboard.setRangeText(QStringLiteral("90d")); // not a range: nothing happens
    EXPECT_FALSE(dashboard.isLoading());
    EXPECT_EQ(dashboard.rangeText(), QStringLiteral("90D"));
}

TEST_F(DashboardModelTest, LoadsAskedForDuringABuildShowOnlyTheNewest)
{
    DashboardModel dashboard(database, calendar);
    QSignalSpy snapshot(&dashboard, &DashboardModel::snapshotChanged);
    dashboard.setRange(DashboardModel::Range::quarter);
    const focuskit::Session running = storeRunningSession(1500, true);
    dashboard.setRange(DashboardModel::Range::week);
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    ASSERT_TRUE(testsupport::runQueuedCalls());
    EXPECT_EQ(snapshot.count(), 1);
    EXPECT_EQ(dashboard.snapshot()->range, DashboardModel::Range::week);
    EXPECT_EQ(dashboard.snapshot()->running, running);
    EXPECT_EQ(dashboard.cargo().running(), running);
}

TEST_F(DashboardModelTest, StaleMeansAnotherRunningSessionOrAnotherDay)
{
    DashboardModel dashboard(database, calendar);
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    QSignalSpy loads(&dashboard, &DashboardModel::snapshotChanged);
    const auto refreshIfStale = [&](const std::optional<QString> &runningId, double now) {
        dashboard.refreshIfStale(runningId, now);
        EXPECT_TRUE(testsupport::waitForLoad(dashboard));
    };
    refreshIfStale(std::nullopt, clock + 60);
    EXPECT_EQ(loads.count(), 0);

    const focuskit::Session running = storeRunningSession(1500, true);
    refreshIfStale(running.id, clock);
    EXPECT_EQ(loads.count(), 1);
    refreshIfStale(running.id, clock + 60);
    EXPECT_EQ(loads.count(), 1);
    refreshIfStale(std::nullopt, clock + 60); // it ended
    EXPECT_EQ(loads.count(), 2);

    clock = tenAm + 14 * 3600 - 60; // 23:59
    dashboard.reload();
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    refreshIfStale(running.id, tenAm + 14 * 3600 + 60);
    EXPECT_EQ(loads.count(), 4);
}

// A snapshot that takes longer than a tick (a long history, a loaded machine) must still arrive:
// the ticks that find the shown one stale meanwhile wait for it instead of starting it over.
TEST_F(DashboardModelTest, TicksDuringASlowBuildDoNotStartItOverForEver)
{
    const focuskit::Session running = storeRunningSession(1500, true);
    DashboardModel dashboard(database, calendar);
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    ASSERT_EQ(dashboard.snapshot()->running, running);
    database.endSession(running.id, clock + 60, SessionEndReason::endedEarly, calendar, 5);

    // every pass of the event loop is a tick here, so each build outlasts one
    const auto tick = [&] { dashboard.refreshIfStale(std::nullopt, clock + 60); };
    tick();
    tick();
    EXPECT_TRUE(testsupport::waitFor([&] {
        tick();
        return !dashboard.snapshot()->running;
    }));
}

TEST_F(DashboardModelTest, AfterAFailureOnlyAnExplicitReloadLoadsAgain)
{
    breakTable(QStringLiteral("session"));
    DashboardModel dashboard(database, calendar);
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    EXPECT_EQ(dashboard.snapshot(), std::nullopt);
    EXPECT_TRUE(dashboard.lastError());
    EXPECT_EQ(dashboard.cargo().running(), std::nullopt);
    EXPECT_TRUE(dashboard.cargo().refreshedAt()); // loaded all the same

    restoreTable(QStringLiteral("session"));
    const focuskit::Session running = storeRunningSession(1500, true);
    dashboard.refreshIfStale(running.id, clock);
    EXPECT_FALSE(dashboard.isLoading());
    EXPECT_EQ(dashboard.snapshot(), std::nullopt);
    dashboard.reload();
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    EXPECT_TRUE(dashboard.snapshot());
    EXPECT_EQ(dashboard.lastError(), std::nullopt);
}

/** A model over a database in a file of its own, which its worker reads on a connection of its own. */
class DashboardModelOnAFileTest : public ShellRig
{
protected:
    DashboardModelOnAFileTest()
        : ShellRig(focuskit::DatabaseLocation::temporary(s_name = QUuid::createUuid().toString(QUuid::WithoutBraces)))
        , m_path(*database.path())
    {
    }
    ~DashboardModelOnAFileTest() override
    {
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(m_path + QLatin1String(suffix));
    }

    static inline QString s_name;
    const QString m_path;
};

// While the UI thread's write (a heartbeat, a window switch's interval) holds the shared
// connection, the snapshot is built all the same; it shows what was committed before it.
TEST_F(DashboardModelOnAFileTest, ASnapshotIsBuiltWhileAWriteHoldsTheSharedConnection)
{
    DashboardModel dashboard(database, calendar);
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    const focuskit::Session running = storeRunningSession(1500, true);

    std::promise<void> entered;
    std::promise<void> released;
    const std::shared_future<void> release = released.get_future().share();
    std::thread writer([&, release] {
        database.write([&](focuskit::Connection &) {
            entered.set_value();
            // bounded, so that a build that waits for this write fails the test instead of hanging it
            (void)release.wait_for(std::chrono::milliseconds(testsupport::generousWaitMs));
        });
    });
    entered.get_future().wait();
    std::optional<bool> builtDuringTheWrite;
    QObject::connect(&dashboard, &DashboardModel::snapshotChanged, &dashboard, [&] {
        if (builtDuringTheWrite)
            return;
        builtDuringTheWrite = release.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        released.set_value();
    });
    dashboard.reload();
    const bool loaded = testsupport::waitForLoad(dashboard);
    writer.join();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(builtDuringTheWrite, true);
    EXPECT_EQ(dashboard.snapshot()->running, running);
    EXPECT_EQ(dashboard.cargo().running(), running);
}

// Once the database let go of its file (deleted while open), the dashboard says why, as every
// other read does, instead of showing the file that left.
TEST_F(DashboardModelOnAFileTest, AFileLetGoOfShowsWhyAndIsReadNoMore)
{
    DashboardModel dashboard(database, calendar);
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    ASSERT_TRUE(dashboard.snapshot());
    ASSERT_TRUE(QFile::remove(m_path));
    ASSERT_FALSE(database.checkFileInPlace());
    dashboard.reload();
    ASSERT_TRUE(testsupport::waitForLoad(dashboard));
    EXPECT_TRUE(dashboard.lastError());
    EXPECT_FALSE(QFile::exists(m_path));
}

} // namespace
