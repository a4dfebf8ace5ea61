#include "FocusKit/Facade/AppDatabase.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Stores/GoalStore.h"
#include "FocusKit/Facade/SessionPlanError.h"
#include "FocusKit/Storage/Stores/SessionStore.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"

#include <sqlite3.h>

using namespace focuskit;
using namespace focuskit::testing;

namespace {
struct StartSessionTest : DatabaseTest
{
    const QString stored = QStringLiteral("STORED");
    void SetUp() override { database->saveGoal(makeGoal(stored)); }

    /** Rows of every table a start writes to, so a test can show that nothing was stored. */
    std::vector<qint64> footprint()
    {
        return {rowsOf("goal"), rowsOf("work_target"), rowsOf("session"), rowsOf("session_target")};
    }
};
} // namespace

TEST_F(StartSessionTest, ChecksRunInOrderAndARejectedPlanStoresNothing)
{
    using Kind = SessionPlanError::Kind;
    const QString fresh = QStringLiteral("NEW");
    Goal blank = makeGoal(fresh);
    blank.name = QStringLiteral(" \n\t ");

    struct Case
    {
        const char *name;
        bool running;
        Session session;
        std::optional<Goal> goal;
        std::vector<WorkTarget> targets;
        Kind expected;
    };
    const std::vector<Case> cases{
        // The running check comes first, even for a plan that is also invalid.
        {"a session runs", true, makeSession("S", std::nullopt, 5000, 0), std::nullopt, {}, Kind::alreadyRunning},
        {"no goal id", false, makeSession("S", std::nullopt), std::nullopt, {appTarget("T", stored, "code")},
         Kind::invalidPlan},
        {"zero planned seconds", false, makeSession("S", stored, 5000, 0), std::nullopt,
         {appTarget("T", stored, "code")}, Kind::invalidPlan},
        {"no target", false, makeSession("S", stored), std::nullopt, {}, Kind::invalidPlan},
        {"a target of another goal", false, makeSession("S", stored), std::nullopt,
         {appTarget("T1", stored, "code"), appTarget("T2", QStringLiteral("OTHER"), "gimp")}, Kind::invalidPlan},
        {"new goal with another id", false, makeSession("S", fresh), makeGoal(QStringLiteral("ELSE")),
         {appTarget("T", fresh, "code")}, Kind::invalidPlan},
        {"new goal named only white space", false, makeSession("S", fresh), blank, {appTarget("T", fresh, "code")},
         Kind::invalidPlan},
        {"new goal already stored", false, makeSession("S", stored), makeGoal(stored),
         {appTarget("T", stored, "code")}, Kind::invalidPlan},
        {"no new goal and the goal is not stored", false, makeSession("S", fresh), std::nullopt,
         {appTarget("T", fresh, "code")}, Kind::invalidPlan},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.running)
            database->insertSession(makeSession(QStringLiteral("RUNNING"), stored, 100));
        const std::vector<qint64> before = footprint();
        try {
            database->startSession(c.session, c.goal, c.targets);
            ADD_FAILURE() << "the plan was accepted";
        } catch (const SessionPlanError &error) {
            EXPECT_EQ(error.kind(), c.expected);
        }
        EXPECT_EQ(footprint(), before);
        if (c.running)
            database->write([](Connection &db) { db.execute(QStringLiteral("DELETE FROM session")); });
    }
}

TEST(SessionPlanError, MessagesAreTheOnesShownToTheUser)
{
    EXPECT_STREQ(SessionPlanError(SessionPlanError::Kind::alreadyRunning).what(),
                 "A session is already running. End it before starting another.");
    EXPECT_STREQ(SessionPlanError(SessionPlanError::Kind::invalidPlan).what(),
                 "Add a goal, a duration, and at least one app or website.");
}

TEST_F(StartSessionTest, NewGoalIsStoredWithThePlanAsItsWorkList)
{
    const QString fresh = QStringLiteral("NEW");
    const std::vector<WorkTarget> targets{appTarget("T1", fresh, "code", 10),
                                          siteTarget("T2", fresh, "docs.qt.io", QStringLiteral("/qt-6"), 20)};
    const Session session = makeSession("S", fresh);

    database->startSession(session, makeGoal(fresh), targets);

    database->read([&](Connection &db) {
        EXPECT_EQ(GoalStore::goal(fresh, db), makeGoal(fresh));
        EXPECT_EQ(GoalStore::workTargets(fresh, db), targets);
        EXPECT_EQ(SessionStore::running(db), session);
        EXPECT_EQ(SessionStore::targets(session.id, db),
                  (std::vector<SessionTarget>{SessionTarget::from(session.id, targets[0]),
                                              SessionTarget::from(session.id, targets[1])}));
    });
    // A second start while this one runs is refused.
    EXPECT_THROW(database->startSession(makeSession("S2", fresh), std::nullopt, targets), SessionPlanError);
}

TEST_F(StartSessionTest, StoredGoalKeepsItsWorkListAndTheSessionCopiesThePlan)
{
    database->insertWorkTarget(appTarget("W", stored, "gimp"));
    const std::vector<WorkTarget> plan{appTarget("T1", stored, "code")};

    database->startSession(makeSession("S", stored), std::nullopt, plan);

    database->read([&](Connection &db) {
        EXPECT_EQ(GoalStore::workTargets(stored, db), (std::vector<WorkTarget>{appTarget("W", stored, "gimp")}));
        const std::vector<SessionTarget> copied = SessionStore::targets(QStringLiteral("S"), db);
        ASSERT_EQ(copied.size(), 1u);
        EXPECT_EQ(copied[0].bundleId, QStringLiteral("code"));
    });
}

TEST_F(StartSessionTest, FailureInTheMiddleOfAStartLeavesNothingBehind)
{
    const QString fresh = QStringLiteral("NEW");
    database->insertSession(endedSession(QStringLiteral("TAKEN"), stored, 100, 200));
    const std::vector<qint64> before = footprint();

    struct Case
    {
        const char *name;
        Session session;
        std::vector<WorkTarget> targets;
    };
    const std::vector<Case> cases{
        // The goal and the first target are written before the second target's id clashes.
        {"two targets share an id", makeSession("S", fresh),
         {appTarget("DUP", fresh, "code"), appTarget("DUP", fresh, "gimp")}},
        // The goal and its work list are written before the session row clashes.
        {"the session id is taken", makeSession("TAKEN", fresh), {appTarget("T", fresh, "code")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            database->startSession(c.session, makeGoal(fresh), c.targets);
            ADD_FAILURE() << "the start succeeded";
        } catch (const DatabaseError &error) {
            EXPECT_EQ(error.primaryCode(), SQLITE_CONSTRAINT);
        }
        EXPECT_EQ(footprint(), before);
    }
}

TEST_F(StartSessionTest, InsertSessionCopiesTheGoalsCurrentWorkList)
{
    database->insertWorkTarget(appTarget("W2", stored, "gimp", 20));
    database->insertWorkTarget(appTarget("W1", stored, "code", 10));
    database->insertSession(makeSession("S", stored));
    database->insertSession(endedSession(QStringLiteral("NOGOAL"), std::nullopt, 100, 200));

    database->read([&](Connection &db) {
        const std::vector<SessionTarget> copied = SessionStore::targets(QStringLiteral("S"), db);
        ASSERT_EQ(copied.size(), 2u);
        EXPECT_EQ(copied[0].bundleId, QStringLiteral("code"));
        EXPECT_EQ(copied[1].bundleId, QStringLiteral("gimp"));
        EXPECT_TRUE(SessionStore::targets(QStringLiteral("NOGOAL"), db).empty());
    });
}
