#include "FocusKit/Tracking/CrashRecovery.h"

#include "FocusKit/Storage/Stores/HeartbeatStore.h"
#include "tests/FocusKit/Tracking/TrackingDatabase.h"

#include <gtest/gtest.h>

using namespace focuskit;
using focuskit::test::interval;

namespace {
struct CrashRecoveryTest : ::testing::Test
{
    test::TrackingDatabase database;

    void beat(double at)
    {
        database.db.write([&](Connection &db) { HeartbeatStore::beat(at, db); });
    }
    CrashRecovery::Outcome recover(double now)
    {
        return database.db.write([&](Connection &db) { return CrashRecovery::recover(now, db); });
    }
    std::vector<std::optional<double>> ends()
    {
        std::vector<std::optional<double>> result;
        for (const ActivityInterval &i : database.intervals())
            result.push_back(i.endedAt);
        return result;
    }
};
} // namespace

TEST_F(CrashRecoveryTest, NothingOpenIsNoOutcome)
{
    database.insert(interval(100, 200, ActivityState::active));
    EXPECT_EQ(recover(1000), CrashRecovery::Outcome::none());
}

TEST_F(CrashRecoveryTest, ClosesAtTheLastHeartbeatButNeverBeforeAStart)
{
    database.insert(interval(100, 150, ActivityState::active));
    database.insert(interval(150, std::nullopt, ActivityState::active));
    database.insert(interval(300, std::nullopt, ActivityState::idle));
    beat(200);

    EXPECT_EQ(recover(1000), (CrashRecovery::Outcome{2, 200.0, false}));
    EXPECT_EQ(ends(), (std::vector<std::optional<double>>{150, 200, 300}));
}

TEST_F(CrashRecoveryTest, HeartbeatAfterNowClosesAtNow)
{
    database.insert(interval(100, std::nullopt, ActivityState::active));
    beat(5000); // the clock was set back since the last run

    EXPECT_EQ(recover(400), (CrashRecovery::Outcome{1, 400.0, false}));
    EXPECT_EQ(ends(), (std::vector<std::optional<double>>{400}));
}

TEST_F(CrashRecoveryTest, WithoutHeartbeatEachIntervalEndsAtItsStart)
{
    database.insert(interval(100, std::nullopt, ActivityState::active));
    database.insert(interval(300, std::nullopt, ActivityState::locked));

    EXPECT_EQ(recover(1000), (CrashRecovery::Outcome{2, CrashRecovery::distantPast, true}));
    EXPECT_EQ(ends(), (std::vector<std::optional<double>>{100, 300}));
}

TEST_F(CrashRecoveryTest, FailedUpdateRollsBackTheWholeRecovery)
{
    database.insert(interval(100, std::nullopt, ActivityState::active));
    database.insert(interval(300, std::nullopt, ActivityState::active));
    beat(500);
    database.db.write([](Connection &db) {
        db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON activity_interval "
                                  "WHEN OLD.started_at = 100 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    });

    EXPECT_THROW(recover(1000), DatabaseError);
    EXPECT_EQ(ends(), (std::vector<std::optional<double>>{std::nullopt, std::nullopt}));
}
