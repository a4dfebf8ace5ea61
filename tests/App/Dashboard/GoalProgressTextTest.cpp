#include "App/Dashboard/GoalProgressText.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;
using focuskit::DashboardSnapshot;
using focuskit::TargetPeriod;
using focuskit::TargetUnit;

namespace {

DashboardSnapshot::GoalProgress progress(TargetUnit unit, std::optional<qint64> target, qint64 focused, qint64 logged,
                                         qint64 count = 0, std::optional<QString> label = std::nullopt)
{
    DashboardSnapshot::GoalProgress p;
    p.goal.targetUnit = unit;
    p.goal.targetAmount = target;
    p.goal.targetLabel = std::move(label);
    p.focusedSeconds = focused;
    p.loggedSeconds = logged;
    p.countProgress = count;
    return p;
}

} // namespace

TEST(GoalProgressTextTest, TextsAndFillsFollowTheUnitAndTarget)
{
    struct Case {
        const char *name;
        DashboardSnapshot::GoalProgress progress;
        const char *text;
        double goalFill;
        double loggedFill; // negative: no logged bar
    };
    const Case cases[] = {
        {"half an hour of one", progress(TargetUnit::seconds, 3600, 1800, 2400), "30m of 1h 00m", 0.5, 2400.0 / 3600},
        {"beyond the target", progress(TargetUnit::seconds, 7200, 7800, 9000), "2h 10m of 2h 00m", 1, 1},
        {"no target: against logged", progress(TargetUnit::seconds, std::nullopt, 720, 960), "12m focused", 0.75, 1},
        {"nothing logged, no target", progress(TargetUnit::seconds, std::nullopt, 0, 0), "0s focused", 0, 0},
        {"target 0 fills as 1", progress(TargetUnit::seconds, 0, 30, 30), "30s of 0s", 1, 1},
        {"count with target", progress(TargetUnit::count, 5, 0, 0, 3), "3 of 5 done", 0.6, -1},
        {"count with label", progress(TargetUnit::count, 10, 0, 0, 4, QStringLiteral("pages")), "4 of 10 pages", 0.4, -1},
        {"count without target", progress(TargetUnit::count, std::nullopt, 0, 600, 2), "2 done", 1, -1},
        {"count nothing counted", progress(TargetUnit::count, std::nullopt, 0, 600, 0), "0 done", 0, -1},
        {"count target 0", progress(TargetUnit::count, 0, 0, 0, 1), "1 of 0 done", 1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GoalProgressText::progressText(c.progress), QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(GoalProgressText::goalFill(c.progress), c.goalFill);
        EXPECT_DOUBLE_EQ(GoalProgressText::loggedFill(c.progress), c.loggedFill);
    }
}

TEST(GoalProgressTextTest, PeriodIsUpperCasedOrAbsent)
{
    focuskit::Goal goal;
    EXPECT_EQ(GoalProgressText::periodText(goal), QString());
    goal.targetPeriod = TargetPeriod::weekly;
    EXPECT_EQ(GoalProgressText::periodText(goal), QStringLiteral("WEEKLY"));
    goal.targetPeriod = TargetPeriod::daily;
    EXPECT_EQ(GoalProgressText::periodText(goal), QStringLiteral("DAILY"));
}
