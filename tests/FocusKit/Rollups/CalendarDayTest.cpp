#include "FocusKit/Rollups/CalendarDay.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace focuskit {
void PrintTo(const DayWindow &window, std::ostream *os)
{
    *os << '[' << qint64(window.start) << ", " << qint64(window.end) << ')';
}
} // namespace focuskit

using namespace focuskit;

namespace {

Calendar calendarIn(const char *zoneId)
{
    const QTimeZone zone(zoneId);
    EXPECT_TRUE(zone.isValid()) << zoneId << " is missing from the time zone database (tzdata)";
    return {zone, Qt::Monday};
}

constexpr double hour = 3600;

} // namespace

TEST(CalendarDay, WindowsFollowTheClockChanges)
{
    struct Case
    {
        const char *zone;
        const char *key;
        double start; // seconds since 1970, worked out independently from the tz rules
        double hours;
    };
    for (const Case &c : {
             Case{"Europe/Berlin", "2026-03-28", 1774652400, 24},
             Case{"Europe/Berlin", "2026-03-29", 1774738800, 23}, // 02:00 becomes 03:00
             Case{"Europe/Berlin", "2026-10-25", 1792879200, 25}, // 03:00 becomes 02:00
             Case{"America/Santiago", "2026-04-04", 1775271600, 25}, // midnight of the 5th comes twice
             Case{"America/Santiago", "2026-09-06", 1788667200, 23}, // no midnight: the day starts at 01:00
             Case{"Pacific/Apia", "2011-12-29", 1325152800, 24}, // runs on into the 31st, as the 30th never came
             Case{"UTC", "1970-01-01", 0, 24},
         }) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.key);
        const Calendar calendar = calendarIn(c.zone);
        const QString key = QString::fromLatin1(c.key);
        const auto window = CalendarDay::window(key, calendar);
        ASSERT_TRUE(window);
        EXPECT_EQ(*window, (DayWindow{c.start, c.start + c.hours * hour}));

        // The window's instants carry its key, and no instant outside it does.
        EXPECT_EQ(CalendarDay::key(window->start, calendar), key);
        EXPECT_EQ(CalendarDay::key(window->end - 0.001, calendar), key);
        EXPECT_NE(CalendarDay::key(window->start - 0.001, calendar), key);
        EXPECT_NE(CalendarDay::key(window->end, calendar), key);
    }
}

TEST(CalendarDay, KeysAreZeroPaddedAndFollowTheZone)
{
    const double instant = 1774738800 - 0.25; // a quarter second before midnight in Berlin
    EXPECT_EQ(CalendarDay::key(instant, calendarIn("Europe/Berlin")), QStringLiteral("2026-03-28"));
    EXPECT_EQ(CalendarDay::key(instant, calendarIn("UTC")), QStringLiteral("2026-03-28"));
    EXPECT_EQ(CalendarDay::key(instant, calendarIn("Asia/Tokyo")), QStringLiteral("2026-03-29"));
    EXPECT_EQ(CalendarDay::key(QDate(987, 6, 5)), QStringLiteral("0987-06-05"));
    EXPECT_EQ(CalendarDay::key(QDate()), QStringLiteral("0000-00-00"));
}

TEST(CalendarDay, KeyParsingNeedsExactlyThreeNumbersThatMakeADate)
{
    struct Case
    {
        const char *key;
        QDate expected; // invalid: names no day
    };
    for (const Case &c : {
             Case{"2026-03-05", QDate(2026, 3, 5)},
             Case{"2026-1-5", QDate(2026, 1, 5)},
             Case{"2024-03-05-x", QDate(2024, 3, 5)}, // a piece that is no number is dropped
             Case{"2024--03-05", QDate(2024, 3, 5)}, // so is an empty piece
             Case{"+2024-03-05", QDate(2024, 3, 5)},
             Case{"2024-02-29", QDate(2024, 2, 29)},
             Case{"", {}},
             Case{"abc", {}},
             Case{"x-y-z", {}},
             Case{"2024-03", {}},
             Case{"2024-03-05-07", {}},
             Case{"2026-02-30", {}}, // not a date of the calendar
             Case{"2026-13-01", {}},
             Case{"2026-00-10", {}},
             Case{" 2026-03-05", {}}, // " 2026" is no number, two numbers remain
             Case{"2026-0x3-05", {}},
             Case{"99999999999999999999-03-05", {}}, // overflows: dropped
             Case{"9999999999-03-05", {}}, // beyond the calendar's years
         }) {
        SCOPED_TRACE(c.key);
        const QString key = QString::fromLatin1(c.key);
        const auto date = CalendarDay::date(key);
        EXPECT_EQ(date.value_or(QDate()), c.expected);
        EXPECT_EQ(CalendarDay::window(key, calendarIn("UTC")).has_value(), c.expected.isValid());
    }
}

// Samoa moved across the date line: 29 December 2011 at 24:00 (-10:00) was 31 December at 00:00 (+14:00).
TEST(CalendarDay, ADaySkippedWholeIsEmptyWhereTheNextDayStarts)
{
    const Calendar apia = calendarIn("Pacific/Apia");
    const double thirtyFirst = 1325239200;
    EXPECT_EQ(CalendarDay::window(QStringLiteral("2011-12-30"), apia), (DayWindow{thirtyFirst, thirtyFirst}));
    EXPECT_EQ(CalendarDay::window(QStringLiteral("2011-12-31"), apia), (DayWindow{thirtyFirst, thirtyFirst + 24 * hour}));
}

TEST(CalendarDay, KeysListEveryDayOnceAcrossClockChanges)
{
    const Calendar berlin = calendarIn("Europe/Berlin");
    const double thursday = 1774519200; // 2026-03-26 11:00 in Berlin
    EXPECT_EQ(CalendarDay::keys(thursday, thursday + 6 * 24 * hour, berlin),
              (QStringList{"2026-03-26", "2026-03-27", "2026-03-28", "2026-03-29", "2026-03-30", "2026-03-31",
                           "2026-04-01"}));

    const Calendar santiago = calendarIn("America/Santiago");
    const double start = 1788580800; // 2026-09-05 00:00 in Santiago
    EXPECT_EQ(CalendarDay::keys(start, start + 3 * 24 * hour - 1, santiago),
              (QStringList{"2026-09-05", "2026-09-06", "2026-09-07", "2026-09-08"}));
}

TEST(CalendarDay, KeysOfAShortOrBackwardSpan)
{
    const Calendar utc = calendarIn("UTC");
    const double noon = 1774785600; // 2026-03-29 12:00 UTC
    EXPECT_EQ(CalendarDay::keys(noon, noon - 3600, utc), QStringList{"2026-03-29"}); // earlier, same day
    EXPECT_EQ(CalendarDay::keys(noon, noon - 24 * hour, utc), QStringList{});
    EXPECT_EQ(CalendarDay::keys(noon, std::numeric_limits<double>::infinity(), utc), QStringList{});
}
