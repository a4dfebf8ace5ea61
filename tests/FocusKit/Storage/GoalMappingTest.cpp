#include "FocusKit/Storage/Mappings/GoalMapping.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/Support/MigratedDatabase.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace focuskit;

namespace {

struct GoalMappingTest : ::testing::Test
{
    Connection db = focuskit::testing::migratedInMemory();

    std::optional<Goal> fetch(const QString &id) { return Records::fetchByKey<Goal>(db, {id}); }
};

const Goal thesis{"6F1C0D7E-3B0A-4C8E-9B4F-0D1E2F3A4B5C",
                  "Thesis",
                  "#4CD676",
                  {},
                  {},
                  TargetUnit::seconds,
                  {},
                  {},
                  GoalState::active,
                  1,
                  1'700'000'000.5,
                  {}};

} // namespace

TEST_F(GoalMappingTest, GoalWithoutTargetStoresNullsAndStillAUnit)
{
    Goal goal = thesis;
    Records::insert(goal, db);
    const auto row = db.row(QStringLiteral("SELECT * FROM goal"));
    ASSERT_TRUE(row);
    for (const char *column : {"symbol", "target_amount", "target_label", "target_period", "state_changed_at"})
        EXPECT_TRUE(row->isNull(QLatin1String(column))) << column;
    EXPECT_EQ(row->text(QStringLiteral("target_unit")), QStringLiteral("seconds"));
    EXPECT_EQ(fetch(goal.id), goal);
}

TEST_F(GoalMappingTest, SaveInsertsThenUpdatesAndKeepsInnerCapitals)
{
    Goal goal = thesis;
    Records::save(goal, db);
    goal.state = GoalState::setAside;
    goal.stateChangedAt = 1'700'000'100.25;
    goal.targetAmount = 20;
    goal.targetUnit = TargetUnit::count;
    goal.targetLabel = QStringLiteral("pages");
    goal.targetPeriod = TargetPeriod::weekly;
    Records::save(goal, db);

    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM goal")).toLongLong(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT state FROM goal")).toString(), QStringLiteral("setAside"));
    EXPECT_EQ(fetch(goal.id), goal);
    EXPECT_TRUE(Records::remove(goal, db));
    EXPECT_FALSE(Records::remove(goal, db));
    EXPECT_EQ(fetch(goal.id), std::nullopt);
}

TEST_F(GoalMappingTest, TextsThatNameNoCaseFailTheFetch)
{
    struct Case
    {
        const char *column;
        const char *stored;
    };
    for (const Case &c : {Case{"state", "set_aside"}, Case{"state", "SetAside"}, Case{"state", "Active"},
                          Case{"target_unit", "Seconds"}, Case{"target_period", "Weekly"},
                          Case{"target_period", ""}}) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.stored);
        db.execute(QStringLiteral("DELETE FROM goal"));
        Goal goal = thesis;
        Records::insert(goal, db);
        db.execute(QStringLiteral("UPDATE goal SET %1 = ?").arg(QLatin1String(c.column)), {QString::fromUtf8(c.stored)});
        EXPECT_THROW((void)fetch(goal.id), DecodingError);
    }
}

TEST_F(GoalMappingTest, NullInANonOptionalFieldFailsTheFetch)
{
    Goal goal = thesis;
    Records::insert(goal, db);
    EXPECT_THROW((void)Records::fetchOne<Goal>(db, QStringLiteral("SELECT id, NULL AS name, color_hex, symbol,"
                                                                   " target_amount, target_unit, target_label,"
                                                                   " target_period, state, sort_order, created_at,"
                                                                   " state_changed_at FROM goal")),
                 DecodingError);
}
