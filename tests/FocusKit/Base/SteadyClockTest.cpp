#include "FocusKit/Base/SteadyClock.h"

#include <gtest/gtest.h>

using namespace focuskit;

namespace {
constexpr double tenAm = 1709632800.0;

struct SteadyClockTest : ::testing::Test
{
    double wall = tenAm;
    double elapsed = 500;
    SteadyClock clock{[this] { return wall; }, [this] { return elapsed; }};

    void pass(double seconds)
    {
        wall += seconds;
        elapsed += seconds;
    }
};
} // namespace

TEST_F(SteadyClockTest, FollowsElapsedTimeWhateverTheWallClockDoesUntilRebased)
{
    struct Case { const char *name; double setBy; std::optional<double> step; };
    for (const Case &c : {Case{"back an hour", -3600, -3600}, Case{"forward a day", 86400, 86400},
                          Case{"NTP's small correction", 1.5, std::nullopt}, Case{"just beyond it", -2.5, -2.5}}) {
        SCOPED_TRACE(c.name);
        wall = tenAm;
        elapsed = 500;
        clock.rebase();
        pass(30);
        wall += c.setBy;
        pass(10);

        EXPECT_DOUBLE_EQ(clock.now(), tenAm + 40);
        ASSERT_EQ(clock.step().has_value(), c.step.has_value());
        if (c.step) {
            EXPECT_DOUBLE_EQ(*clock.step(), *c.step);
        }

        const SteadyClock::Rebase rebase = clock.rebase();
        EXPECT_DOUBLE_EQ(rebase.before, tenAm + 40);
        EXPECT_DOUBLE_EQ(rebase.after, tenAm + 40 + c.setBy);
        EXPECT_FALSE(clock.step());
        pass(5);
        EXPECT_DOUBLE_EQ(clock.now(), tenAm + 45 + c.setBy);
    }
}

TEST_F(SteadyClockTest, TheMachinesClocksAgreeWithoutAStep)
{
    SteadyClock system;
    EXPECT_NEAR(system.now(), systemNow(), 0.5);
    EXPECT_FALSE(system.step());
    EXPECT_GT(elapsedSinceBoot(), 0);
}
