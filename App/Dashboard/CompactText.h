#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QColor>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace quillmark {

/** The texts of the compact dashboard: its today block and its recent-session rows. Dates are
    arranged by the locale from the fields they name. */
namespace CompactText {

/** The day of `generatedAt`: weekday, abbreviated month and day ("Thursday, Dec 10" in en_US). */
[[nodiscard]] QString todayDate(double generatedAt, const QTimeZone &zone = QTimeZone::systemTimeZone(),
                                const QLocale &locale = QLocale());
/** focused / logged in whole percent ("75%"), or "—" when nothing was logged. */
[[nodiscard]] QString qualityText(const focuskit::RangeQuery::Totals &today);
/** The green part of the bar: focused / logged, within 0 and 1 (0 when nothing was logged). */
[[nodiscard]] double focusedShare(const focuskit::RangeQuery::Totals &today);
/** "2h 10m logged". */
[[nodiscard]] QString loggedText(const focuskit::RangeQuery::Totals &today);
/** "12m drift". */
[[nodiscard]] QString driftText(const focuskit::RangeQuery::Totals &today);

/** The session's title as stored, else its goal's name, else "Focus session". */
[[nodiscard]] QString sessionTitle(const focuskit::DashboardSnapshot::Recent &recent);
/** Abbreviated month, day, hour and minute of the start ("Dec 9, 2:05 PM" in en_US). */
[[nodiscard]] QString startText(double startedAt, const QTimeZone &zone = QTimeZone::systemTimeZone(),
                                const QLocale &locale = QLocale());
/** The goal's colour (colorFromHex), or the muted grey without a goal. */
[[nodiscard]] QColor barColor(const focuskit::DashboardSnapshot::Recent &recent);

} // namespace CompactText
} // namespace quillmark
