#include "FocusKit/Storage/Stores/GoalStore.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"

#include <sqlite3.h>

using namespace focuskit;
using namespace focuskit::testing;

namespace {
using GoalStoreTest = DatabaseTest;
} // namespace

TEST_F(GoalStoreTest, ActiveGoalsLeaveOutSetAsideAndArchivedAndSortBySortOrderThenCreation)
{
    database->write([](Connection &db) {
        GoalStore::save(makeGoal("late", 1, 300), db);
        GoalStore::save(makeGoal("early", 1, 100), db);
        GoalStore::save(makeGoal("first", 0, 900), db);
        GoalStore::save(makeGoal("aside", 0, 50, GoalState::setAside), db);
        GoalStore::save(makeGoal("archived", 2, 50, GoalState::archived), db);
    });
    database->read([](Connection &db) {
        EXPECT_EQ(idsOf(GoalStore::activeGoals(db)), (std::vector<QString>{"first", "early", "late"}));
        EXPECT_EQ(idsOf(GoalStore::allGoals(db)), (std::vector<QString>{"aside", "first", "early", "late", "archived"}));
    });
}

TEST_F(GoalStoreTest, SaveUpdatesEveryColumnOfAStoredGoalAndInsertsANewOne)
{
    Goal goal = makeGoal("G");
    database->write([&](Connection &db) { GoalStore::save(goal, db); });
    goal.name = QStringLiteral("Renamed");
    goal.symbol = QStringLiteral("book");
    goal.targetAmount = 20;
    goal.targetUnit = TargetUnit::count;
    goal.targetLabel = QStringLiteral("pages");
    goal.targetPeriod = TargetPeriod::weekly;
    goal.state = GoalState::setAside;
    goal.sortOrder = 7;
    goal.stateChangedAt = 1234.5;
    database->write([&](Connection &db) { GoalStore::save(goal, db); });

    EXPECT_EQ(rowsOf("goal"), 1);
    database->read([&](Connection &db) { EXPECT_EQ(GoalStore::goal("G", db), goal); });
    EXPECT_EQ(count("SELECT count(*) FROM goal WHERE state = 'setAside'"), 1);
}

TEST_F(GoalStoreTest, SetStateWritesTheCaseNameAndTheInstant)
{
    database->write([](Connection &db) {
        GoalStore::save(makeGoal("G"), db);
        GoalStore::setState("G", GoalState::archived, 4321.25, db);
        GoalStore::setState("missing", GoalState::archived, 1, db); // no row, no error
    });
    database->read([](Connection &db) {
        const Goal goal = *GoalStore::goal("G", db);
        EXPECT_EQ(toString(goal.state), QStringLiteral("archived"));
        EXPECT_EQ(goal.stateChangedAt, 4321.25);
        EXPECT_EQ(GoalStore::goal("missing", db), std::nullopt);
    });
}

TEST_F(GoalStoreTest, WorkTargetsComeOldestFirstWithTiesInTheOrderStored)
{
    database->write([](Connection &db) {
        GoalStore::save(makeGoal("G"), db);
        GoalStore::save(makeGoal("H"), db);
        GoalStore::insertTarget(appTarget("B", "G", "gimp", 10), db);
        GoalStore::insertTarget(appTarget("C", "G", "code", 5), db);
        GoalStore::insertTarget(siteTarget("A", "G", "github.com", std::nullopt, 10), db);
        GoalStore::insertTarget(appTarget("H1", "H", "vlc", 1), db);
    });
    database->read([](Connection &db) {
        // B and A share their instant: B was stored first, whatever the ids say
        EXPECT_EQ(idsOf(GoalStore::workTargets("G", db)), (std::vector<QString>{"C", "B", "A"}));
        EXPECT_TRUE(GoalStore::workTargets("nobody", db).empty());
    });
}

TEST_F(GoalStoreTest, InsertTargetFailsOnATakenIdAndOnAnUnknownGoal)
{
    database->write([](Connection &db) {
        GoalStore::save(makeGoal("G"), db);
        GoalStore::insertTarget(appTarget("T", "G", "code"), db);
    });
    struct Case
    {
        const char *name;
        WorkTarget target;
        int extendedCode;
    };
    for (const Case &c : {Case{"taken id", appTarget("T", "G", "gimp"), SQLITE_CONSTRAINT_PRIMARYKEY},
                          Case{"unknown goal", appTarget("U", "nobody", "gimp"), SQLITE_CONSTRAINT_FOREIGNKEY}}) {
        SCOPED_TRACE(c.name);
        try {
            database->insertWorkTarget(c.target);
            ADD_FAILURE() << "the target was inserted";
        } catch (const DatabaseError &error) {
            EXPECT_EQ(error.extendedCode(), c.extendedCode);
        }
    }
    EXPECT_EQ(rowsOf("work_target"), 1);
}

TEST_F(GoalStoreTest, DeletesReportWhetherARowWentAndCascadeToTheWorkList)
{
    database->write([](Connection &db) {
        GoalStore::save(makeGoal("G"), db);
        GoalStore::insertTarget(appTarget("T1", "G", "code"), db);
        GoalStore::insertTarget(appTarget("T2", "G", "gimp"), db);
        EXPECT_TRUE(GoalStore::deleteTarget("T1", db));
        EXPECT_FALSE(GoalStore::deleteTarget("T1", db));
        EXPECT_TRUE(GoalStore::deleteGoal("G", db));
        EXPECT_FALSE(GoalStore::deleteGoal("G", db));
    });
    EXPECT_EQ(rowsOf("work_target"), 0);
    // The facade's deletes of unknown ids are no error either.
    database->deleteGoal("nobody");
    database->deleteWorkTarget("nothing");
}
