#include "FocusKit/Facade/AppDatabase.h"

#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Storage/Stores/DayRollupStore.h"
#include "FocusKit/Storage/Stores/GoalStore.h"
#include "FocusKit/Storage/Stores/SessionStore.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"

#include <QDateTime>
#include <QTimeZone>

using namespace focuskit;
using namespace focuskit::testing;

namespace {
const Calendar berlin{QTimeZone("Europe/Berlin"), Qt::Monday};

double startOf(QDate date)
{
    return double(date.startOfDay(berlin.timeZone).toSecsSinceEpoch());
}

using FacadeQueriesTest = DatabaseTest;
} // namespace

TEST_F(FacadeQueriesTest, FocusSnapshotHasTheActiveGoalsTheirListsTheRunningSessionAndTodaysTotals)
{
    const double now = startOf(QDate(2024, 5, 14)) + 10 * 3600;
    database->saveGoal(makeGoal("G1", 2));
    database->saveGoal(makeGoal("G2", 1));
    database->saveGoal(makeGoal("ASIDE", 0, 1000, GoalState::setAside));
    database->insertWorkTarget(appTarget("T2", "G1", "gimp", 20));
    database->insertWorkTarget(appTarget("T1", "G1", "code", 10));
    database->insertWorkTarget(appTarget("TA", "ASIDE", "vlc", 10));
    database->startSession(makeSession("S", QStringLiteral("G2"), now - 600), std::nullopt, {appTarget("P", "G2", "code")});

    // The day's first session still runs: nothing is rolled up yet.
    FocusSnapshot snapshot = database->focusSnapshot(now, berlin);
    EXPECT_EQ(snapshot.today, RangeQuery::Totals{});

    database->write([](Connection &db) {
        DayRollupStore::replace("2024-05-14", [] {
            return std::vector{DayRollup{"2024-05-14", std::nullopt, 1200, 1500, 300, 2, 3, 900},
                               DayRollup{"2024-05-14", QStringLiteral("G1"), 1, 1, 0, 1, 0, 1}};
        }, db);
        DayRollupStore::replace("2024-05-13", [] { return std::vector{DayRollup{"2024-05-13", std::nullopt, 99, 99, 0, 1, 0, 99}}; }, db);
    });
    snapshot = database->focusSnapshot(now, berlin);

    EXPECT_EQ(idsOf(snapshot.goals), (std::vector<QString>{"G2", "G1"}));
    EXPECT_EQ(snapshot.targets, (std::map<QString, std::vector<WorkTarget>>{
                                    {"G1", {appTarget("T1", "G1", "code", 10), appTarget("T2", "G1", "gimp", 20)}},
                                    // An active goal without targets still has its (empty) list; the
                                    // session's plan did not become the stored goal's list.
                                    {"G2", {}}}));
    ASSERT_TRUE(snapshot.session);
    EXPECT_EQ(snapshot.session->id, QStringLiteral("S"));
    EXPECT_EQ(snapshot.today, (RangeQuery::Totals{1200, 1500, 300, 2, 3, 900}));
    EXPECT_EQ(database->dayTotals("2024-05-13"), (RangeQuery::Totals{99, 99, 0, 1, 0, 99}));
}

TEST(FocusSnapshot, EmptyHasNothing)
{
    EXPECT_TRUE(FocusSnapshot::empty.goals.empty());
    EXPECT_TRUE(FocusSnapshot::empty.targets.empty());
    EXPECT_FALSE(FocusSnapshot::empty.session);
    EXPECT_EQ(FocusSnapshot::empty.today, RangeQuery::Totals{});
}

TEST_F(FacadeQueriesTest, SessionsOfADayAreTheFinishedOnesThatStartedInItsWindow)
{
    // The day the clocks go forward: 23 hours.
    const double start = startOf(QDate(2024, 3, 31));
    const double end = startOf(QDate(2024, 4, 1));
    ASSERT_EQ(end - start, 23 * 3600);
    for (const Session &session : {endedSession("before", std::nullopt, start - 1, start + 60),
                                   endedSession("b-first", std::nullopt, start, start + 60),
                                   endedSession("a-late", std::nullopt, end - 1, end + 3600),
                                   endedSession("next", std::nullopt, end, end + 60),
                                   endedSession("a-first", std::nullopt, start, start + 30),
                                   makeSession("running", std::nullopt, start + 100)})
        database->insertSession(session);

    EXPECT_EQ(idsOf(database->sessions(start + 12 * 3600, berlin)), (std::vector<QString>{"a-first", "b-first", "a-late"}));
    EXPECT_EQ(idsOf(database->sessions(end - 1, berlin)), (std::vector<QString>{"a-first", "b-first", "a-late"}));
    EXPECT_EQ(idsOf(database->recentSessions(3)), (std::vector<QString>{"next", "a-late", "running"}));
}

TEST_F(FacadeQueriesTest, SaveGoalWithTargetsGivesEachTargetANewIdTheGoalAndTheCurrentTime)
{
    Goal goal = makeGoal("G");
    database->saveGoalWithTargets(goal, {appTarget("ignored", "elsewhere", "code", 1),
                                         siteTarget("ignored", "elsewhere", "github.com", QStringLiteral("/me"), 1)});
    goal.name = QStringLiteral("Renamed");
    clockNow += 5;
    database->saveGoalWithTargets(goal, {appTarget("ignored", "elsewhere", "gimp", 1)});

    const std::vector<WorkTarget> targets =
        database->read([](Connection &db) { return GoalStore::workTargets(QStringLiteral("G"), db); });
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[2].bundleId, QStringLiteral("gimp"));
    EXPECT_EQ(targets[2].addedAt, clockNow);
    EXPECT_EQ(targets[0].addedAt, clockNow - 5);
    for (const WorkTarget &target : targets) {
        EXPECT_EQ(target.goalId, QStringLiteral("G"));
        EXPECT_EQ(target.id.size(), 36);
        EXPECT_NE(target.id, QStringLiteral("ignored"));
    }
    const auto site = std::find_if(targets.begin(), targets.end(), [](const WorkTarget &t) { return t.host.has_value(); });
    ASSERT_NE(site, targets.end());
    EXPECT_EQ(site->pathPrefix, QStringLiteral("/me"));
    EXPECT_EQ(rowsOf("goal"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM goal WHERE name = 'Renamed'"), 1);

    database->setGoalState("G", GoalState::archived, 42.5);
    EXPECT_EQ(count("SELECT count(*) FROM goal WHERE state = 'archived' AND state_changed_at = 42.5"), 1);
}

TEST_F(FacadeQueriesTest, WorkListsAddedAtOnceKeepTheOrderTheyWereGivenIn)
{
    // ids that sort against the order given, all added in the same instant
    const QStringList apps{"code", "gimp", "inkscape", "blender", "krita", "audacity"};
    std::vector<WorkTarget> given;
    for (qsizetype i = 0; i < apps.size(); ++i)
        given.push_back(appTarget(QStringLiteral("Z%1").arg(9 - i), QString(), apps[i], clockNow));
    const auto bundles = [](const auto &targets) {
        QStringList result;
        for (const auto &target : targets)
            result.append(target.bundleId.value_or(QString()));
        return result;
    };

    database->saveGoalWithTargets(makeGoal("G"), given);
    EXPECT_EQ(bundles(database->read([](Connection &db) { return GoalStore::workTargets(QStringLiteral("G"), db); })), apps);

    database->replaceDefaultWorkList(given);
    EXPECT_EQ(bundles(database->defaultWorkList()), apps);

    Session session = makeSession("S", QStringLiteral("N"));
    Goal goal = makeGoal("N");
    for (WorkTarget &target : given)
        target.goalId = goal.id;
    database->startSession(session, goal, given);
    EXPECT_EQ(bundles(database->read([](Connection &db) { return GoalStore::workTargets(QStringLiteral("N"), db); })), apps);
    EXPECT_EQ(bundles(database->read([](Connection &db) { return SessionStore::targets(QStringLiteral("S"), db); })), apps);
}
