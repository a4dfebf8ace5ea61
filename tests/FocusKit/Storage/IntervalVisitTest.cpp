#include "FocusKit/Storage/Stores/IntervalStore.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "tests/FocusKit/Analytics/AnalyticsDatabase.h"

#include <gtest/gtest.h>

using namespace focuskit;
using focuskit::testing::AnalyticsDatabase;

class IntervalVisitTest : public AnalyticsDatabase
{
protected:
    /** Every interval visited, put in id order. */
    static std::vector<ActivityInterval> read(double from, double to, Connection &db)
    {
        std::vector<ActivityInterval> intervals;
        IntervalStore::visitOverlapping(
            from, to, db, [](ActivityInterval &) { return true; },
            [&](ActivityInterval &&interval) { intervals.push_back(std::move(interval)); });
        std::sort(intervals.begin(), intervals.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
        return intervals;
    }
};

TEST_F(IntervalVisitTest, OverlappingComesByStartThenIdAndTheVisitSeesTheSameRows)
{
    const double t = at(QDate(2024, 3, 12), 9);
    interval(t - 7200, t - 3600, QStringLiteral("org.before")); // ends before the window
    interval(t - 600, t + 60, QStringLiteral("org.editor"), std::nullopt, ActivityState::active, QStringLiteral("Editor"));
    interval(t + 100, t + 200, QStringLiteral("org.b"));
    interval(t + 100, t + 150, QStringLiteral("org.a")); // same start, later id, earlier end
    interval(t + 300, std::nullopt, std::nullopt, std::nullopt, ActivityState::idle);
    interval(t + 400, t + 500, QStringLiteral("firefox-esr"), QStringLiteral("docs.example"));
    database.write([&](Connection &db) {
        db.execute(QStringLiteral("UPDATE activity_interval SET path = '/guide' WHERE host IS NOT NULL"));
    });
    interval(t + 4000, t + 4100, QStringLiteral("org.after")); // starts at the window's end

    database.read([&](Connection &db) {
        const auto intervals = IntervalStore::overlapping(t, t + 4000, db);
        ASSERT_EQ(intervals.size(), 5u);
        EXPECT_EQ(intervals[1].bundleId, QStringLiteral("org.b")); // equal starts: the lower id first
        EXPECT_EQ(intervals[2].bundleId, QStringLiteral("org.a"));
        std::vector<ActivityInterval> byId = intervals;
        std::sort(byId.begin(), byId.end(), [](const auto &a, const auto &b) { return a.id < b.id; });
        EXPECT_EQ(read(t, t + 4000, db), byId);
        EXPECT_EQ(intervals[4].path, QStringLiteral("/guide"));
    });
}

TEST_F(IntervalVisitTest, AStateThatNamesNoCaseFailsTheRead)
{
    interval(now - 60, now, QStringLiteral("org.editor"));
    database.write([](Connection &db) { db.execute(QStringLiteral("UPDATE activity_interval SET state = 'Active'")); });
    EXPECT_THROW(database.read([&](Connection &db) { return read(now - 3600, now, db); }), DecodingError);
}
