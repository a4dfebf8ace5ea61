#pragma once

#include <QString>

namespace quillmark {

/**
 * The running session's progress and clock at a moment, from its start and plan alone. Instants
 * are seconds since 1970. A session planned for 0 or 1 s counts 1 s as its plan for progress;
 * a start in the future (the clock was set back) counts as no time elapsed for progress.
 */
namespace SessionClock {

/** How the clock text is coloured. */
enum class Tone { primary, overtime, drift };

/** The planned seconds minus the elapsed ones; below 0 once the plan is over. */
[[nodiscard]] double remainingSeconds(double startedAt, qint64 plannedSeconds, double now);
/** The share of the plan that has passed, 0 to 1. */
[[nodiscard]] double progressFraction(double startedAt, qint64 plannedSeconds, double now);
/** The whole percent of the plan that has passed, 0 to 100: elapsed × 100 / plan, truncated in
    exact arithmetic (171 of 300 s is 57, where 171 / 300 × 100 in doubles truncates to 56). */
[[nodiscard]] int progressPercent(double startedAt, qint64 plannedSeconds, double now);
/** "42 percent": the progress' accessible value. */
[[nodiscard]] QString progressAccessibleValue(int percent);

/** Drift colours the clock first, then overtime (strictly below 0 remaining). */
[[nodiscard]] Tone tone(double remainingSeconds, bool drifting);
/** "Session overtime" below 0 remaining, else "Time remaining". */
[[nodiscard]] QString accessibleLabel(double remainingSeconds);
/** The whole minutes the clock shows (its seconds rounded first), counting up in overtime. */
[[nodiscard]] double shownMinutes(double remainingSeconds);
/** The clock for a screen reader, in whole minutes ("24 minutes", "1 hour 5 minutes", "less than
    a minute"; overtime counts up the same way): true at every moment, and changed once a minute,
    so the seconds send a screen reader nothing. */
[[nodiscard]] QString accessibleValue(double remainingSeconds);
/** What a screen reader says of the clock: "Time remaining, 24 minutes", "Session overtime, 2
    minutes". A name rather than a value, as Orca speaks a text's name (on Tab and in its review of
    a line) and not its description. */
[[nodiscard]] QString accessibleName(double remainingSeconds);

} // namespace SessionClock

} // namespace quillmark
