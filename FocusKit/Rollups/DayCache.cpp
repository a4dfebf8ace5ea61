#include "FocusKit/Rollups/DayCache.h"

#include "FocusKit/Rollups/CalendarDay.h"

#include <QDateTime>
#include <QTimeZone>


namespace focuskit {

namespace {

constexpr qint64 msPerHour = 3'600'000;

} // namespace

const DayCache::Day *DayCache::evenDayOf(qint64 ms)
{
    if (m_last && ms >= m_last->startMs && ms < m_last->endMs)
        return m_last->even ? m_last : nullptr;
    auto found = m_days.upper_bound(ms);
    if (found != m_days.begin() && ms < std::prev(found)->second.endMs) {
        m_last = &std::prev(found)->second;
        return m_last->even ? m_last : nullptr;
    }

    const QTimeZone &zone = m_calendar.timeZone;
    const QDate date = QDateTime::fromMSecsSinceEpoch(ms, zone).date();
    const QDateTime start = date.startOfDay(zone);
    const QDateTime end = date.addDays(1).startOfDay(zone);
    if (!start.isValid() || !end.isValid())
        return nullptr;
    Day day{start.toMSecsSinceEpoch(), end.toMSecsSinceEpoch(), date, CalendarDay::key(date),
            start.time().msecsSinceStartOfDay(), true};
    if (ms < day.startMs || ms >= day.endMs)
        return nullptr;
    if (zone.hasTransitions()) {
        const QTimeZone::OffsetData next = zone.nextTransition(start);
        day.even = !next.atUtc.isValid() || next.atUtc.toMSecsSinceEpoch() >= day.endMs;
    }
    m_last = &m_days.insert_or_assign(day.startMs, std::move(day)).first->second;
    return m_last->even ? m_last : nullptr;
}

QString DayCache::key(double instant)
{
    if (const std::optional<qint64> ms = CalendarDay::milliseconds(instant))
        if (const Day *day = evenDayOf(*ms))
            return day->key;
    return CalendarDay::key(instant, m_calendar);
}

QDate DayCache::date(double instant)
{
    if (const std::optional<qint64> ms = CalendarDay::milliseconds(instant))
        if (const Day *day = evenDayOf(*ms))
            return day->date;
    return CalendarDay::dateOf(instant, m_calendar);
}

int DayCache::hour(double instant)
{
    const std::optional<qint64> ms = CalendarDay::milliseconds(instant);
    if (!ms)
        return -1;
    if (const Day *day = evenDayOf(*ms))
        return int((day->startLocalMs + (*ms - day->startMs)) / msPerHour);
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(*ms, m_calendar.timeZone);
    return local.isValid() ? local.time().hour() : -1;
}

} // namespace focuskit
