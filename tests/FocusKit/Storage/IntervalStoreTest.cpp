#include "FocusKit/Storage/Stores/IntervalStore.h"

#include "FocusKit/Storage/Stores/HeartbeatStore.h"
#include "tests/FocusKit/Tracking/TrackingDatabase.h"

#include <gtest/gtest.h>

using namespace focuskit;
using focuskit::test::interval;

namespace {
struct IntervalStoreTest : ::testing::Test
{
    test::TrackingDatabase database;

    std::vector<double> startsOf(const std::vector<ActivityInterval> &intervals)
    {
        std::vector<double> starts;
        for (const ActivityInterval &i : intervals)
            starts.push_back(i.startedAt);
        return starts;
    }
};
} // namespace

TEST_F(IntervalStoreTest, OverlappingIsAHalfOpenWindowWithOpenIntervals)
{
    database.insert(interval(0, 100, ActivityState::active));    // ends exactly at the window's start
    database.insert(interval(50, 150, ActivityState::active));   // straddles the start
    database.insert(interval(120, 130, ActivityState::idle));    // inside
    database.insert(interval(200, 300, ActivityState::active));  // starts exactly at the window's end
    database.insert(interval(180, std::nullopt, ActivityState::locked)); // open, started before the end

    const auto found = database.db.read([](Connection &db) { return IntervalStore::overlapping(100, 200, db); });
    EXPECT_EQ(startsOf(found), (std::vector<double>{50, 120, 180}));
}

TEST_F(IntervalStoreTest, OpenAndRecentAreNewestFirst)
{
    database.insert(interval(10, 20, ActivityState::active));
    database.insert(interval(30, std::nullopt, ActivityState::active));
    database.insert(interval(40, std::nullopt, ActivityState::idle));
    database.insert(interval(40, 45, ActivityState::locked)); // same start: the higher id first

    database.db.read([&](Connection &db) {
        EXPECT_EQ(startsOf(IntervalStore::openIntervals(db)), (std::vector<double>{40, 30}));
        EXPECT_EQ(IntervalStore::latestOpen(db)->state, ActivityState::idle);
        const auto recent = IntervalStore::recent(3, db);
        ASSERT_EQ(recent.size(), 3u);
        EXPECT_EQ(recent[0].state, ActivityState::locked);
        EXPECT_EQ(recent[2].startedAt, 30);
    });
}

TEST_F(IntervalStoreTest, CloseNeverEndsBeforeTheStartAndSkipsUninsertedIntervals)
{
    const ActivityInterval stored = database.insert(interval(100, std::nullopt, ActivityState::active));
    database.db.write([&](Connection &db) {
        IntervalStore::close(stored, 50, db);
        IntervalStore::close(interval(0, std::nullopt, ActivityState::active), 60, db);
    });
    const auto all = database.intervals();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].endedAt, 100);
}

TEST_F(IntervalStoreTest, PruneDeletesOnlyClosedIntervalsThatEndedInTheWindow)
{
    database.insert(interval(0, 5, ActivityState::active));
    database.insert(interval(0, 10, ActivityState::active));
    database.insert(interval(10, 20, ActivityState::idle));
    database.insert(interval(20, 30, ActivityState::active));
    database.insert(interval(0, std::nullopt, ActivityState::active));
    const qint64 deleted = database.db.write([](Connection &db) { return IntervalStore::prune(10, 30, db); });
    EXPECT_EQ(deleted, 2);
    std::vector<std::optional<double>> ends;
    for (const ActivityInterval &kept : database.intervals())
        ends.push_back(kept.endedAt);
    EXPECT_EQ(ends, (std::vector<std::optional<double>>{5, 30, std::nullopt}));
}

TEST_F(IntervalStoreTest, HeartbeatIsOneRowHoldingTheLastBeat)
{
    database.db.write([](Connection &db) {
        EXPECT_EQ(HeartbeatStore::lastBeat(db), std::nullopt);
        HeartbeatStore::beat(10.25, db);
        HeartbeatStore::beat(40.5, db);
        EXPECT_EQ(HeartbeatStore::lastBeat(db), 40.5);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM heartbeat")).toLongLong(), 1);
    });
}
