#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <array>

namespace quillmark {

/** The planned length of a session: the presets, the custom field's reading and the end time. */
namespace PlannerDuration {

inline constexpr std::array<int, 4> presets{25, 45, 60, 90};
inline constexpr int minimumMinutes = 1;
inline constexpr int maximumMinutes = 720;

inline QString rangeMessage()
{
    return QCoreApplication::translate("PlannerDuration", "Choose a duration from 1 to 720 minutes.");
}
inline QString wholeMinutesMessage()
{
    return QCoreApplication::translate("PlannerDuration", "Enter whole minutes from 1 to 720, such as 45.");
}

/**
 * The custom field's text as minutes: blanks at both ends are ignored, then one optional "+" or "-"
 * and ASCII digits only. Blanks inside, a lone sign, other scripts' digits, a decimal point and
 * empty text read 0, and so does a value outside the signed 64-bit range. Never clamped.
 */
[[nodiscard]] qint64 parseCustomMinutes(const QString &text);

/** 1 to 720 minutes. */
[[nodiscard]] bool isValid(qint64 minutes);

/** What the custom field says under its text: nothing for 1 to 720 minutes, `rangeMessage()` for
    another whole number, `wholeMinutesMessage()` for any other text. */
[[nodiscard]] QString customError(const QString &text);

/** A time format with its seconds taken out: from each stretch of the format between the hours
    and minutes fields ("H", "h", "m"), everything up to its last "s" ("HH:mm:ss" gives "HH:mm",
    "h:mm:ss AP" "h:mm AP"). */
[[nodiscard]] QString withoutSeconds(const QString &format);

/** "Ends at " and the time `minutes` after `now` (seconds since 1970) in the locale's short time
    format, in the system's zone. */
[[nodiscard]] QString endsAtText(double now, qint64 minutes, const QLocale &locale = QLocale());

} // namespace PlannerDuration
} // namespace quillmark
