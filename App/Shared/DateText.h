#pragma once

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

} // namespace DateText
} // namespace quillmark
