#pragma once

#include "FocusKit/Rollups/Calendar.h"
#include "FocusKit/Rollups/DayWindow.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace focuskit {

/** Day keys ("%04d-%02d-%02d" of a calendar date, so keys sort as text in date order) and the
    instants of the day a key names. Instants are seconds since 1970; the calendar is always passed. */
namespace CalendarDay {

/** The key of a date; an invalid date gives "0000-00-00". */
[[nodiscard]] QString key(QDate date);
/** The key of the calendar date on which `instant` falls. */
[[nodiscard]] QString key(double instant, const Calendar &calendar);

/** The instant as the calendar reads it: whole milliseconds, rounded down (QDateTime keeps no
    less), so an instant a fraction before midnight stays on the earlier day. None for a non-finite
    or out-of-range instant. */
[[nodiscard]] std::optional<qint64> milliseconds(double instant);

/** The calendar date on which `instant` falls; invalid for a non-finite or out-of-range instant. */
[[nodiscard]] QDate dateOf(double instant, const Calendar &calendar);

/** The date a key names. The key is split at "-" (empty pieces dropped); pieces that are not
    decimal numbers ("+" allowed in front) are dropped; exactly three numbers must remain, and they
    must make a real date: "2024-3-5" and "2024-03-05-x" name 2024-03-05, while "2024-03",
    "x-y-z", "" and "2026-02-30" name no day. */
[[nodiscard]] std::optional<QDate> date(const QString &key);

/** The window of a date: from its first instant (QDate::startOfDay, which is not midnight where
    midnight does not exist) to the first instant of the next date. A date the zone skips whole is
    empty, at the next date's first instant. None when the zone cannot place the day. */
[[nodiscard]] std::optional<DayWindow> window(QDate date, const Calendar &calendar);
/** The window of the day a key names, or none when the key names no day. */
[[nodiscard]] std::optional<DayWindow> window(const QString &key, const Calendar &calendar);

/** The keys of every calendar day from the day of `first` through the day that contains `last`,
    in order, one per day also when the clocks change. Empty when `last` is before that first day
    starts, or when either instant is not finite. */
[[nodiscard]] QStringList keys(double first, double last, const Calendar &calendar);

} // namespace CalendarDay
} // namespace focuskit
