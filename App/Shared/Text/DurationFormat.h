#pragma once

#include <QString>

#include <cstdint>

namespace quillmark {

/**
 * The short duration texts every surface shows. Pure and locale-free: ASCII digits, fixed unit
 * letters. Each first rounds the seconds to a whole number, halves away from zero (59.5 gives 60).
 * Infinite and not-a-number arguments count as 0.
 */

/** A countdown: "12:05", "1:02:05"; "+" only before a strictly negative value ("+3:10" is
    3:10 past the planned end; -0.4 gives "+0:00", -0.0 gives "0:00"). Hours are not bounded. */
[[nodiscard]] QString formatClock(double seconds);

/** "45s", "12m", "1h 05m"; leftover seconds are dropped, not rounded (119 gives "1m"). Negative
    values give "0s". */
[[nodiscard]] QString formatCompactDuration(double seconds);
/** What formatCompactDuration and spokenWholeMinutes show of `seconds`: the whole seconds below a
    minute, the whole minutes from one on, told apart. Equal steps give equal texts, so a view
    showing a duration that moves each second composes its texts again only when the step moves. */
[[nodiscard]] std::int64_t compactDurationStep(double seconds);

/** "3m 07s", with no hour step (3600 gives "60m 00s"). Negative values give "0m 00s". */
[[nodiscard]] QString formatMinutesSeconds(double seconds);

/** A duration as the texts above show it, in words for a screen reader: "12m" is "12 minutes",
    "1h 05m" "1 hour 5 minutes", "3m 07s" "3 minutes 7 seconds". Any other text ("3", "—",
    "12:05") comes back as it is. */
[[nodiscard]] QString spokenDuration(const QString &shown);

/** A duration in whole minutes for a screen reader, the same at every second of a minute:
    "12 minutes", "1 hour 5 minutes"; "less than a minute" below 60 s. */
[[nodiscard]] QString spokenWholeMinutes(double seconds);

/** A figure a tile shows under its caption, as one sentence: ("Focused", "2m") gives
    "Focused, 2 minutes". */
[[nodiscard]] QString spokenFigure(const QString &caption, const QString &shown);

} // namespace quillmark
