#pragma once

#include "FocusKit/Rollups/Calendar.h"

#include <QDate>
#include <QString>

#include <map>

namespace focuskit {

/** The calendar days of many instants: the calendar is asked a few times per day instead of once or
    twice per instant (time-zone conversions dominate a pass over raw activity or focus runs). Each
    answer equals what the calendar gives for that instant alone. Keeps a reference to the calendar. */
class DayCache
{
public:
    explicit DayCache(const Calendar &calendar) : m_calendar(calendar) {}

    /** `CalendarDay::key` of the instant. */
    [[nodiscard]] QString key(double instant);
    /** `CalendarDay::dateOf` of the instant. */
    [[nodiscard]] QDate date(double instant);
    /** The hour (0-23) of the instant's local time, read at whole milliseconds rounded down as
        QDateTime reads it; -1 for an instant the calendar cannot place. */
    [[nodiscard]] int hour(double instant);

private:
    struct Day
    {
        qint64 startMs;
        qint64 endMs;
        QDate date;
        QString key;
        // The local time at the day's first instant, in milliseconds since midnight. While the day
        // has no clock change after its first instant, local time runs on evenly from there.
        qint64 startLocalMs;
        bool even;
    };

    /** The day of an instant whose local time runs evenly, or none (the caller then asks the zone). */
    const Day *evenDayOf(qint64 ms);

    const Calendar &m_calendar;
    std::map<qint64, Day> m_days; // by first instant
    const Day *m_last = nullptr;
};

} // namespace focuskit
