#pragma once

#include <QLocale>
#include <QString>

#include <array>

namespace quillmark {

/** The planned length of a session: the presets, the custom field's reading and the end time. */
namespace PlannerDuration {

inline constexpr std::array<int, 4> presets{25, 45, 60, 90};
inline constexpr int minimumMinutes = 1;
inline constexpr int maximumMinutes = 720;

/**
 * The custom field's text as minutes: one optional "+" or "-", then ASCII digits only, nothing
 * else. Nothing is trimmed: blanks, a lone sign, other scripts' digits, a decimal point and empty
 * text read 0, and so does a value outside the signed 64-bit range. Never clamped.
 */
[[nodiscard]] qint64 parseCustomMinutes(const QString &text);

/** 1 to 720 minutes. */
[[nodiscard]] bool isValid(qint64 minutes);

/** "Ends at " and the time `minutes` after `now` (seconds since 1970) in the locale's short time
    format, in the system's zone. */
[[nodiscard]] QString endsAtText(double now, qint64 minutes, const QLocale &locale = QLocale());

} // namespace PlannerDuration
} // namespace quillmark
