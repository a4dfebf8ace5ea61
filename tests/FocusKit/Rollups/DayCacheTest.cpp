#include "FocusKit/Rollups/DayCache.h"

#include "FocusKit/Rollups/CalendarDay.h"
#include "tests/Support/QtPrinters.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>

using namespace focuskit;

// Every answer must be the calendar's own for that instant, also on days whose clocks change, where
// midnight does not exist, in zones off the hour, and when the instants come in no order.
TEST(DayCache, AnswersAsTheCalendarDoesForEachInstant)
{
    struct Case
    {
        const char *zone;
        QDate firstDay; // three days from here are visited
    };
    for (const Case &c : {Case{"Europe/Berlin", QDate(2024, 3, 30)},       // spring forward at 02:00
                          Case{"Europe/Berlin", QDate(2024, 10, 26)},      // fall back at 03:00
                          Case{"America/Sao_Paulo", QDate(2018, 11, 3)},   // no midnight on 4 November
                          Case{"Asia/Kolkata", QDate(2024, 6, 1)},         // +05:30
                          Case{"Australia/Lord_Howe", QDate(2024, 4, 6)},  // clocks go back half an hour
                          Case{"America/St_Johns", QDate(2024, 11, 2)},    // -03:30, fall back
                          Case{"Pacific/Apia", QDate(2011, 12, 29)},       // 30 December 2011 never happened
                          Case{"UTC", QDate(2024, 2, 28)}}) {
        const QTimeZone zone(c.zone);
        ASSERT_TRUE(zone.isValid()) << c.zone;
        SCOPED_TRACE(std::string(c.zone) + " " + c.firstDay.toString(Qt::ISODate).toStdString());
        const Calendar calendar{zone, Qt::Monday};
        DayCache days(calendar);
        const double first = double(c.firstDay.startOfDay(zone).toSecsSinceEpoch()) - 3600;
        const double span = 3 * 86400.0 + 7200;
        // a stride that visits the span out of order and lands on fractions of a second, then the
        // first instant of each day and the millisecond before it
        std::vector<double> instants;
        for (int i = 0; i < 4000; ++i)
            instants.push_back(first + std::fmod(i * 7919.25, span));
        for (int day = 0; day < 4; ++day) {
            const QDateTime start = c.firstDay.addDays(day).startOfDay(zone);
            if (start.isValid())
                instants.insert(instants.end(), {start.toMSecsSinceEpoch() / 1000.0, (start.toMSecsSinceEpoch() - 1) / 1000.0});
        }
        for (const double instant : instants) {
            const QDateTime local = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(instant * 1000)), zone);
            ASSERT_EQ(days.date(instant), CalendarDay::dateOf(instant, calendar)) << qint64(instant);
            ASSERT_EQ(days.key(instant), CalendarDay::key(instant, calendar)) << qint64(instant);
            ASSERT_EQ(days.hour(instant), local.time().hour()) << qint64(instant);
        }
    }
}
