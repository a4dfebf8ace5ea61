#include "FocusKit/Analytics/RunStatistics.h"

#include "RunFixtures.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace focuskit;
using focuskit::testing::brokenRun;
using focuskit::testing::SessionRuns;

namespace {
double at(int year, int month, int day, int hour, const QTimeZone &zone)
{
    return double(QDateTime(QDate(year, month, day), QTime(hour, 0), zone).toSecsSinceEpoch());
}
} // namespace

TEST(RunStatisticsTest, OnlyFocusEndedByDriftCountsAsAHold)
{
    const auto runs = SessionRuns(QStringLiteral("S"))
                          .focused(600, RunEndReason::drift)
                          .drift(60, QStringLiteral("news.example"))
                          .focused(300, RunEndReason::idle)
                          .idle(120)
                          .focused(200, RunEndReason::pause)
                          .focused(100, RunEndReason::sessionEnd)
                          .focused(900, RunEndReason::drift)
                          .drift(30, std::nullopt, QStringLiteral("com.chat"))
                          .runs();
    const std::optional<Distribution> hold = RunStatistics::hold(RunStatistics::refsTo(runs));
    ASSERT_TRUE(hold);
    EXPECT_EQ(hold->count, 2);
    EXPECT_DOUBLE_EQ(hold->median, 750);
    EXPECT_EQ(RunStatistics::driftLengths(RunStatistics::refsTo(runs))->count, 2);
    EXPECT_FALSE(RunStatistics::hold({}).has_value());
}

TEST(RunStatisticsTest, GroupsHoldsByHourWeekAndGoal)
{
    const QTimeZone zone("Europe/Berlin");
    const Calendar calendar{zone, Qt::Monday};
    FocusRun morning = brokenRun(at(2024, 3, 4, 9, zone), 600);
    morning.goalId = QStringLiteral("G1");
    FocusRun laterMorning = brokenRun(at(2024, 3, 12, 9, zone), 1200);
    FocusRun evening = brokenRun(at(2024, 3, 12, 21, zone), 300);
    evening.goalId = QStringLiteral("G1");
    FocusRun drift = evening;
    drift.kind = RunKind::drift;
    const std::vector<FocusRun> runs{morning, laterMorning, evening, drift};

    const auto hours = RunStatistics::byHour(RunStatistics::refsTo(runs), calendar);
    ASSERT_EQ(hours.size(), 2u);
    EXPECT_DOUBLE_EQ(hours.at(9).median, 900);
    EXPECT_EQ(hours.at(21).count, 1);

    const auto weeks = RunStatistics::byWeek(RunStatistics::refsTo(runs), calendar);
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(weeks.at(QStringLiteral("2024-W10")).count, 1);
    EXPECT_EQ(weeks.at(QStringLiteral("2024-W11")).count, 2);

    const auto goals = RunStatistics::byGoal(RunStatistics::refsTo(runs));
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(goals.at(QStringLiteral("G1")).count, 2);
}

TEST(RunStatisticsTest, WeekKeyFollowsTheCalendarsWeekRules)
{
    const QTimeZone zone("America/New_York");
    struct Case { Qt::DayOfWeek firstWeekday; QDate date; const char *key; };
    for (const Case &c : {
             // Monday weeks follow ISO 8601: 1 January 2021, a Friday, is in the last week of 2020
             Case{Qt::Monday, QDate(2021, 1, 1), "2020-W53"},
             Case{Qt::Monday, QDate(2021, 1, 4), "2021-W01"},
             Case{Qt::Monday, QDate(2024, 12, 30), "2025-W01"},
             // Sunday weeks: the week holding 1 January is the first
             Case{Qt::Sunday, QDate(2021, 1, 1), "2021-W01"},
             Case{Qt::Sunday, QDate(2021, 1, 3), "2021-W02"},
             Case{Qt::Sunday, QDate(2020, 12, 27), "2021-W01"},
         }) {
        SCOPED_TRACE(c.key);
        const FocusRun run = brokenRun(at(c.date.year(), c.date.month(), c.date.day(), 12, zone), 60);
        EXPECT_EQ(RunStatistics::weekKey(run, Calendar{zone, c.firstWeekday}), QString::fromLatin1(c.key));
    }
}

TEST(RunStatisticsTest, HourOfDayIsLocalAcrossADaylightSavingChange)
{
    const QTimeZone zone("Europe/Berlin");
    // 31 March 2024: clocks go from 02:00 to 03:00; 01:00 UTC is 03:00 local
    const double afterChange = double(QDateTime(QDate(2024, 3, 31), QTime(1, 0), QTimeZone::utc()).toSecsSinceEpoch());
    EXPECT_EQ(RunStatistics::hourOfDay(brokenRun(afterChange, 60), Calendar{zone, Qt::Monday}), 3);
    EXPECT_EQ(RunStatistics::hourOfDay(brokenRun(afterChange - 3600, 60), Calendar{zone, Qt::Monday}), 1);
}
