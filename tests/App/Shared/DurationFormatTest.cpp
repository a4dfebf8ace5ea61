#include "App/Shared/Text/DurationFormat.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

using namespace quillmark;

TEST(DurationFormatTest, FormatsEveryTextOfTheTable)
{
    struct Case {
        double seconds;
        const char *clock;
        const char *compact;
        const char *minutesSeconds;
    };
    for (const Case &c : {
             Case{0, "0:00", "0s", "0m 00s"},
             Case{-0.0, "0:00", "0s", "0m 00s"},
             Case{0.49, "0:00", "0s", "0m 00s"},
             Case{0.49999999999999994, "0:00", "0s", "0m 00s"}, // +0.5 would round this up
             Case{0.5, "0:01", "1s", "0m 01s"},
             Case{59.4, "0:59", "59s", "0m 59s"},
             Case{59.5, "1:00", "1m", "1m 00s"},
             Case{60, "1:00", "1m", "1m 00s"},
             Case{119, "1:59", "1m", "1m 59s"},
             Case{187, "3:07", "3m", "3m 07s"},
             Case{3599.49, "59:59", "59m", "59m 59s"},
             Case{3599.5, "1:00:00", "1h 00m", "60m 00s"},
             Case{3600, "1:00:00", "1h 00m", "60m 00s"},
             Case{3725, "1:02:05", "1h 02m", "62m 05s"},
             Case{36000, "10:00:00", "10h 00m", "600m 00s"},
             Case{90000, "25:00:00", "25h 00m", "1500m 00s"},
             Case{-0.4, "+0:00", "0s", "0m 00s"},
             Case{-0.5, "+0:01", "0s", "0m 00s"},
             Case{-75, "+1:15", "0s", "0m 00s"},
             Case{-3725, "+1:02:05", "0s", "0m 00s"},
             Case{-9223372036854774784.0, "+2562047788015215:13:04", "0s", "0m 00s"}, // the longest text
             // No defined text: these count as 0 rather than overflow.
             Case{std::numeric_limits<double>::quiet_NaN(), "0:00", "0s", "0m 00s"},
             Case{std::numeric_limits<double>::infinity(), "0:00", "0s", "0m 00s"},
             Case{-std::numeric_limits<double>::infinity(), "0:00", "0s", "0m 00s"},
             Case{1e300, "0:00", "0s", "0m 00s"},
         }) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(formatClock(c.seconds), QString::fromUtf8(c.clock));
        EXPECT_EQ(formatCompactDuration(c.seconds), QString::fromUtf8(c.compact));
        EXPECT_EQ(formatMinutesSeconds(c.seconds), QString::fromUtf8(c.minutesSeconds));
    }
}

TEST(DurationFormatTest, SpokenDurationSaysTheUnitsInWords)
{
    struct Case {
        const char *shown;
        const char *spoken;
    };
    for (const Case &c : {Case{"2m", "2 minutes"}, Case{"1m", "1 minute"}, Case{"45s", "45 seconds"},
                          Case{"1h 05m", "1 hour 5 minutes"}, Case{"3m 07s", "3 minutes 7 seconds"},
                          Case{"0s", "0 seconds"},
                          // not a duration: said as shown
                          Case{"3", "3"}, Case{"\u2014", "\u2014"}, Case{"12:05", "12:05"}, Case{"2 m", "2 m"},
                          Case{"", ""}, Case{"m", "m"}, Case{"2x", "2x"}, Case{"2M", "2M"}, Case{"2mm", "2mm"},
                          Case{"1h05m", "1h05m"}, Case{"1h  05m", "1h  05m"}, Case{" 2m", " 2m"},
                          Case{"2m ", "2m "}, Case{"2m\n", "2m\n"}, Case{"\u0663m", "\u0663m"}, // digits are ASCII
                          Case{"\uff12m", "\uff12m"}}) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(spokenDuration(QString::fromUtf8(c.shown)), QString::fromUtf8(c.spoken));
    }
    EXPECT_EQ(spokenFigure(QStringLiteral("Focused"), QStringLiteral("2m")), QStringLiteral("Focused, 2 minutes"));
}

// A view composes its figures again only when the step moves: along two hours in half seconds
// (and the edges around 0, 59.5 and each hour), the step moves exactly when the compact text does,
// and the spoken minutes never change within one step.
TEST(DurationFormatTest, TheCompactStepMovesExactlyWithTheCompactText)
{
    std::vector<double> seconds{-1, -0.5, std::numeric_limits<double>::quiet_NaN(), 0, 0.49999999999999994, 0.5};
    for (double s = 0.5; s <= 7300; s += 0.5)
        seconds.push_back(s);
    for (const double edge : {59.49999999999999, 59.5, 3599.4999999999995, 3599.5})
        seconds.push_back(edge);
    std::sort(seconds.begin() + 3, seconds.end());
    for (size_t i = 1; i < seconds.size(); ++i) {
        const double before = seconds[i - 1];
        const double now = seconds[i];
        SCOPED_TRACE(testing::Message() << before << " then " << now);
        const bool sameStep = compactDurationStep(before) == compactDurationStep(now);
        EXPECT_EQ(sameStep, formatCompactDuration(before) == formatCompactDuration(now));
        if (sameStep) {
            EXPECT_EQ(spokenWholeMinutes(before), spokenWholeMinutes(now));
        }
    }
}
