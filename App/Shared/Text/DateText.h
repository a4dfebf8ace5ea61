#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace quillmark {

/**
 * The one home of the date and clock texts the report and the dashboards show: fixed patterns in
 * the user's locale (QLocale(), so day and month names follow it) and the given zone, the system
 * zone unless a caller passes another. Instants are seconds since 1970; fractions of a second are
 * dropped, never rounded up (14:04:59.9 reads 14:04:59).
 */
namespace DateText {

/** "Tue 3 Mar · 14:05". */
[[nodiscard]] QString weekdayDayMonthTime(double instant, const QTimeZone &zone = QTimeZone::systemTimeZone());
/** "Tuesday 3 March". */
[[nodiscard]] QString weekdayDayMonth(double instant, const QTimeZone &zone = QTimeZone::systemTimeZone());
/** "14:05". */
[[nodiscard]] QString hoursMinutes(double instant, const QTimeZone &zone = QTimeZone::systemTimeZone());
/** "14:05:09". */
[[nodiscard]] QString hoursMinutesSeconds(double instant, const QTimeZone &zone = QTimeZone::systemTimeZone());

/** `date` in the form the locale arranges for an ICU skeleton: "MMMd" gives "Dec 9" in en_US and
    "9 Dec" in en_GB, "EEEEMMMdy" "Thursday, Dec 10, 2026". Empty for an invalid date or a
    skeleton ICU cannot use. */
[[nodiscard]] QString dateBySkeleton(QDate date, const QString &skeleton, const QLocale &locale = QLocale());
/** `instant` in `zone` the same way: "MMMdjmm" gives "Dec 9, 2:05 PM" in en_US, "9 Dec, 14:05" in
    en_GB. Empty for an instant that is not a number, an invalid zone or an unusable skeleton. */
[[nodiscard]] QString instantBySkeleton(double instant, const QString &skeleton,
                                        const QTimeZone &zone = QTimeZone::systemTimeZone(),
                                        const QLocale &locale = QLocale());

} // namespace DateText
} // namespace quillmark
