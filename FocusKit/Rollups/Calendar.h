#pragma once

#include <QTimeZone>

namespace focuskit {

/** The calendar that day keys, day windows and weeks are computed in: a time zone and the first
    day of the week. Passed in wherever a calendar is needed, never read from a global, so tests
    can fix the zone. The default is UTC with weeks starting on Monday. */
struct Calendar
{
    QTimeZone timeZone = QTimeZone::utc();
    Qt::DayOfWeek firstDayOfWeek = Qt::Monday;

    /** The user's calendar: the system time zone and the system locale's first day of the week. */
    [[nodiscard]] static Calendar current();

    bool operator==(const Calendar &) const = default;
};

} // namespace focuskit
