#include "FocusKit/Analytics/SurvivalCurve.h"

#include "RunFixtures.h"

#include <gtest/gtest.h>

using namespace focuskit;
using focuskit::testing::SessionRuns;

TEST(SurvivalCurveTest, ObservationSpansFirstToLastRunWithFirstDriftOffset)
{
    auto runs = SessionRuns(QStringLiteral("S"))
                    .focused(600, RunEndReason::drift)
                    .drift(60, QStringLiteral("news.example"))
                    .focused(1500, RunEndReason::sessionEnd)
                    .runs();
    std::reverse(runs.begin(), runs.end()); // ordinal decides, not list order
    EXPECT_EQ(SurvivalCurve::observation(runs), (SurvivalCurve::Observation{2160, 600.0}));

    const auto points = SurvivalCurve::curve({*SurvivalCurve::observation(runs)}, 90);
    ASSERT_EQ(points.size(), 37u); // at risk up to minute 36
    EXPECT_EQ(points[9].surviving, 1.0);
    EXPECT_EQ(points[10].surviving, 0.0); // a drift exactly at the minute counts as broken
}

TEST(SurvivalCurveTest, SessionsWithoutRunsOrLengthGiveNoObservation)
{
    EXPECT_FALSE(SurvivalCurve::observation({}));
    EXPECT_FALSE(SurvivalCurve::observation(SessionRuns(QStringLiteral("S")).focused(0, RunEndReason::sessionEnd).runs()));
    const RunsBySession map{{QStringLiteral("A"), {}},
                            {QStringLiteral("B"), SessionRuns(QStringLiteral("B")).idle(60).runs()}};
    EXPECT_EQ(SurvivalCurve::observations(map), (std::vector<SurvivalCurve::Observation>{{60, std::nullopt}}));
    EXPECT_TRUE(SurvivalCurve::curve({}, 90).empty());
    EXPECT_FALSE(SurvivalCurve::medianBreakMinute({}));
}

TEST(SurvivalCurveTest, TwoSessionsCurveAndMedianBreakMinute)
{
    const RunsBySession map{
        {QStringLiteral("steady"), SessionRuns(QStringLiteral("steady")).focused(45 * 60, RunEndReason::sessionEnd).runs()},
        {QStringLiteral("broken"), SessionRuns(QStringLiteral("broken"))
                                       .focused(300, RunEndReason::drift)
                                       .drift(60, QStringLiteral("news.example"))
                                       .focused(1440, RunEndReason::sessionEnd)
                                       .runs()},
    };
    const auto points = SurvivalCurve::curve(SurvivalCurve::observations(map), 90);
    ASSERT_EQ(points.size(), 46u); // minutes 46 to 90 have nobody at risk
    for (const SurvivalCurve::Point &point : points) {
        SCOPED_TRACE(point.minute);
        if (point.minute < 5)
            EXPECT_EQ(point, (SurvivalCurve::Point{point.minute, 1.0, 2}));
        else if (point.minute <= 30)
            EXPECT_EQ(point, (SurvivalCurve::Point{point.minute, 0.5, 2}));
        else
            EXPECT_EQ(point, (SurvivalCurve::Point{point.minute, 1.0, 1}));
    }
    EXPECT_EQ(SurvivalCurve::medianBreakMinute(points), 5);
}

TEST(SurvivalCurveTest, NoMedianWhenMostSessionsNeverDrift)
{
    const std::vector<SurvivalCurve::Observation> observations{{1800, std::nullopt}, {1800, std::nullopt}, {1800, 60.0}};
    EXPECT_FALSE(SurvivalCurve::medianBreakMinute(SurvivalCurve::curve(observations, 90)));
}
