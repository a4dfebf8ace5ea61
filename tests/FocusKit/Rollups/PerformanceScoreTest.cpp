#include "FocusKit/Rollups/PerformanceScore.h"

#include <gtest/gtest.h>

using namespace focuskit;

TEST(PerformanceScore, BreakdownMultipliesHoursQualityAndCappedDepth)
{
    struct Case
    {
        PerformanceScore::DayInput input;
        PerformanceScore::Breakdown expected;
    };
    for (const Case &c : {
             Case{{7200, 9000, 3600}, {2.0, 0.8, 1.0 + 60.0 / 180.0, 2.0 * 0.8 * (1.0 + 60.0 / 180.0)}},
             Case{{3600, 3600, 5400}, {1.0, 1.0, 1.5, 1.5}},
             // A stretch past the cap counts as the cap.
             Case{{3600, 3600, 7200}, {1.0, 1.0, 1.5, 1.5}},
             // Nothing logged: quality 0, never a division by zero.
             Case{{1800, 0, 0}, {0.5, 0.0, 1.0, 0.0}},
             Case{{}, {0.0, 0.0, 1.0, 0.0}},
         }) {
        SCOPED_TRACE(testing::Message() << c.input.focusedSeconds << "/" << c.input.loggedSeconds << "/"
                                        << c.input.longestFocusSeconds);
        const PerformanceScore::Breakdown actual = PerformanceScore::breakdown(c.input);
        EXPECT_DOUBLE_EQ(actual.focusedHours, c.expected.focusedHours);
        EXPECT_DOUBLE_EQ(actual.quality, c.expected.quality);
        EXPECT_DOUBLE_EQ(actual.depth, c.expected.depth);
        EXPECT_DOUBLE_EQ(actual.points, c.expected.points);
    }
}

TEST(PerformanceScore, NextScoreMovesTowardsScaledPoints)
{
    const double points = PerformanceScore::breakdown({7200, 9000, 3600}).points;
    EXPECT_NEAR(PerformanceScore::nextScore(60, points), 58.6064516, 1e-6);
    EXPECT_NEAR(PerformanceScore::nextScore(60, 1.5), 57.8709677, 1e-6);
    EXPECT_DOUBLE_EQ(PerformanceScore::nextScore(60, 0), 60.0 * 29.0 / 31.0);
    // Points of score / 18 hold the score steady.
    EXPECT_DOUBLE_EQ(PerformanceScore::nextScore(60, 60.0 / 18.0), 60.0);

    ScoreParameters fast;
    fast.windowDays = 1; // smoothing factor 1: the score is the scaled points
    EXPECT_DOUBLE_EQ(PerformanceScore::nextScore(60, 2, fast), 36.0);
}

TEST(PerformanceScoreSeries, StartsAtTheSeedAndStepsOncePerDay)
{
    using PerformanceScore::DayInput;
    const std::vector<ScoreDay> series = PerformanceScore::series({
        {QStringLiteral("2024-03-04"), DayInput{7200, 9000, 3600}},
        {QStringLiteral("2024-03-05"), DayInput{}},
        {QStringLiteral("2024-03-06"), DayInput{3600, 3600, 5400}},
    });
    ASSERT_EQ(series.size(), 3u);
    EXPECT_EQ(series[0].day, QStringLiteral("2024-03-04"));
    EXPECT_NEAR(series[0].points, 2.1333333, 1e-6);
    EXPECT_NEAR(series[0].score, 58.6064516, 1e-6);
    EXPECT_DOUBLE_EQ(series[1].points, 0.0);
    EXPECT_DOUBLE_EQ(series[1].score, series[0].score * 29.0 / 31.0);
    EXPECT_DOUBLE_EQ(series[2].points, 1.5);
    EXPECT_DOUBLE_EQ(series[2].score, series[1].score + 2.0 / 31.0 * (27.0 - series[1].score));
    EXPECT_TRUE(PerformanceScore::series({}).empty());
}
