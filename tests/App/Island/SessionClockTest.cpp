#include "App/Island/SessionClock.h"

#include <gtest/gtest.h>

#include <limits>

using namespace quillmark;
using SessionClock::Tone;

TEST(SessionClockTest, ProgressAndPercent)
{
    const double start = 1'700'000'000;
    struct Case { const char *name; double elapsed; qint64 planned; double fraction; int percent; };
    for (const Case &c : {Case{"started", 0, 300, 0, 0},
                          Case{"exact share", 90, 300, 0.3, 30},
                          Case{"truncated in exact arithmetic", 171, 300, 0.57, 57},
                          Case{"just under a whole percent", 170.999, 300, 170.999 / 300, 56},
                          Case{"over the plan", 400, 300, 1, 100},
                          Case{"start in the future", -30, 300, 0, 0},
                          Case{"no plan counts one second", 0.5, 0, 0.5, 50},
                          Case{"no plan, a second on", 1, 0, 1, 100}}) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(SessionClock::progressFraction(start, c.planned, start + c.elapsed), c.fraction, 1e-6);
        EXPECT_EQ(SessionClock::progressPercent(start, c.planned, start + c.elapsed), c.percent);
    }
    EXPECT_EQ(SessionClock::progressAccessibleValue(42), "42 percent");
}

TEST(SessionClockTest, RemainingIsNeitherClampedNorRounded)
{
    EXPECT_EQ(SessionClock::remainingSeconds(1000, 1500, 2800), -300);
    EXPECT_EQ(SessionClock::remainingSeconds(1000, 300, 970), 330);
    EXPECT_EQ(SessionClock::remainingSeconds(1000, 0, 1000.5), -0.5);
}

TEST(SessionClockTest, ToneAndLabel)
{
    struct Case { double remaining; bool drifting; Tone tone; const char *label; };
    for (const Case &c : {Case{120, false, Tone::primary, "Time remaining"},
                          Case{0, false, Tone::primary, "Time remaining"},
                          Case{-0.5, false, Tone::overtime, "Session overtime"},
                          Case{-5, true, Tone::drift, "Session overtime"},
                          Case{60, true, Tone::drift, "Time remaining"}}) {
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(SessionClock::tone(c.remaining, c.drifting), c.tone);
        EXPECT_EQ(SessionClock::accessibleLabel(c.remaining), QString::fromUtf8(c.label));
    }
}

TEST(SessionClockTest, AccessibleValueInTheClocksWholeMinutes)
{
    struct Case { double remaining; const char *value; };
    for (const Case &c : {Case{1453, "24 minutes"}, Case{1440, "24 minutes"}, Case{1439.4, "23 minutes"},
                          Case{59.6, "1 minute"}, Case{59.4, "less than a minute"}, Case{0, "less than a minute"},
                          Case{3900, "1 hour 5 minutes"}, Case{-200, "3 minutes"},
                          Case{std::numeric_limits<double>::infinity(), "less than a minute"}}) {
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(SessionClock::accessibleValue(c.remaining), QString::fromUtf8(c.value));
    }
    // spoken as the clock's name, the figure included: Orca reads no description of a text
    EXPECT_EQ(SessionClock::accessibleName(1453), QStringLiteral("Time remaining, 24 minutes"));
    EXPECT_EQ(SessionClock::accessibleName(-200), QStringLiteral("Session overtime, 3 minutes"));
}
