#pragma once

#include "FocusKit/Rollups/CalendarDay.h"

#include <QString>

#include <optional>

namespace focuskit {

/** The day a key names, with its canonical key and its window. */
struct KeyedDay
{
    /** "2024-03-05" also for "2024-3-5": rows are stored under this key, so that ranges of keys,
        compared as text, find them. */
    QString key;
    DayWindow window;

    /** None when the key names no day or the calendar cannot place it. */
    static std::optional<KeyedDay> of(const QString &key, const Calendar &calendar)
    {
        const std::optional<QDate> date = CalendarDay::date(key);
        if (!date)
            return std::nullopt;
        const std::optional<DayWindow> window = CalendarDay::window(*date, calendar);
        if (!window)
            return std::nullopt;
        return KeyedDay{CalendarDay::key(*date), *window};
    }
};

} // namespace focuskit
