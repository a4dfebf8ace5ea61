#include "FocusKit/Analytics/SuggestionError.h"
#include "tests/FocusKit/Analytics/AnalyticsDatabase.h"

#include <gtest/gtest.h>

using namespace focuskit;
using focuskit::testing::AnalyticsDatabase;

class AppDatabaseInsightsTest : public AnalyticsDatabase
{
};

TEST_F(AppDatabaseInsightsTest, LoggingASuggestionTwiceStoresOneSession)
{
    const QDate tuesday(2024, 3, 12);
    goal(QStringLiteral("G"));
    appTarget(QStringLiteral("G"), QStringLiteral("org.editor"));
    interval(at(tuesday, 9), at(tuesday, 10), QStringLiteral("org.editor"));

    const DashboardSnapshot before = database.dashboardSnapshot(DashboardSnapshot::Range::week, now, calendar);
    ASSERT_EQ(before.suggestions.size(), 1u);
    const Session logged = database.acceptSuggestion(before.suggestions[0], calendar);
    EXPECT_EQ(logged.goalId, QStringLiteral("G"));
    EXPECT_FALSE(logged.endedAt);

    // a stale dashboard still offers the stretch: the second press is refused and changes nothing
    EXPECT_THROW(database.acceptSuggestion(before.suggestions[0], calendar), SuggestionError);
    const DashboardSnapshot after = database.dashboardSnapshot(DashboardSnapshot::Range::week, now, calendar);
    EXPECT_TRUE(after.suggestions.empty());
    ASSERT_EQ(after.recents.size(), 1u);
    EXPECT_EQ(after.recents[0].session.id, logged.id);
    EXPECT_EQ(after.recents[0].session.source, SessionSource::suggested);
    EXPECT_EQ(after.today, RangeQuery::Totals{}); // logged on Tuesday, not today
    ASSERT_FALSE(after.scores.empty());
    EXPECT_EQ(after.scores.back().day, QStringLiteral("2024-03-13"));
}

TEST_F(AppDatabaseInsightsTest, ContextCandidatesRankTheWindow)
{
    interval(now - 600, now - 100, QStringLiteral("org.editor"), std::nullopt, ActivityState::active,
             QStringLiteral("Editor"));
    interval(now - 7200, now - 7000, QStringLiteral("org.old"));
    const auto candidates = database.contextCandidates(now - 3600, now, 8);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0].label, QStringLiteral("Editor"));
    EXPECT_EQ(candidates[0].seconds, 500);
}
