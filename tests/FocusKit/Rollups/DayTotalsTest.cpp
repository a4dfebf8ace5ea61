#include "FocusKit/Rollups/DayTotals.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace focuskit {
void PrintTo(const DayTotals &t, std::ostream *os)
{
    *os << "{focused=" << t.focused << ", drift=" << t.drift << ", sessions=" << t.sessions
        << ", interruptions=" << t.interruptions << ", longestFocus=" << t.longestFocus << '}';
}
} // namespace focuskit

using namespace focuskit;

namespace {
std::vector<FocusRun> runsOf(std::initializer_list<std::pair<RunKind, qint64>> kindsAndSeconds)
{
    std::vector<FocusRun> runs;
    for (const auto &[kind, seconds] : kindsAndSeconds) {
        FocusRun run;
        run.sessionId = QStringLiteral("S-1");
        run.kind = kind;
        run.seconds = seconds;
        run.ordinal = qint64(runs.size());
        runs.push_back(run);
    }
    return runs;
}
} // namespace

TEST(DayTotals, ChunksOfOneKindGiveInterruptionsAndTheLongestFocus)
{
    using enum RunKind;
    // focused, drift, drift, focused, idle, drift: two drift stretches; focused stretches 300 and 500.
    const std::vector<FocusRun> runs = runsOf({{focused, 300}, {drift, 20}, {drift, 30}, {focused, 500}, {idle, 90},
                                               {drift, 10}});
    DayTotals inOrder;
    inOrder.add(runs);
    EXPECT_EQ(inOrder, (DayTotals{800, 60, 1, 2, 500}));

    std::vector<FocusRun> shuffled = runs;
    std::reverse(shuffled.begin(), shuffled.end());
    std::swap(shuffled[1], shuffled[4]);
    DayTotals outOfOrder;
    outOfOrder.add(shuffled);
    EXPECT_EQ(outOfOrder, inOrder);
}

TEST(DayTotals, ConsecutiveFocusedRunsAddUpAndSessionsAccumulate)
{
    using enum RunKind;
    DayTotals totals;
    totals.add(runsOf({{focused, 400}, {focused, 400}, {idle, 60}, {focused, 700}}));
    EXPECT_EQ(totals, (DayTotals{1500, 0, 1, 0, 800})); // idle ends a stretch too

    totals.add({}); // a session without runs still counts
    totals.add(runsOf({{drift, 5}, {focused, 100}}));
    EXPECT_EQ(totals, (DayTotals{1600, 5, 3, 1, 800}));
}
