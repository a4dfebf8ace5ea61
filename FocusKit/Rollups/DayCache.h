#pragma once

#include "FocusKit/Rollups/CalendarDay.h"

#include <QString>

#include <optional>

namespace focuskit {

class Calendar;

/** Day keys of many instants that mostly fall on the same few days: the calendar is asked once per
    day instead of once per instant (time-zone conversions dominate a pass over raw activity). */
class DayCache
{
public:
    explicit DayCache(const Calendar &calendar) : m_calendar(calendar) {}

    /** `CalendarDay::key` of the instant. */
    QString key(double instant)
    {
        if (m_window && instant >= m_window->start && instant < m_window->end)
            return m_key;
        m_key = CalendarDay::key(instant, m_calendar);
        m_window = CalendarDay::window(m_key, m_calendar);
        return m_key;
    }

private:
    const Calendar &m_calendar;
    QString m_key;
    std::optional<DayWindow> m_window;
};

} // namespace focuskit
