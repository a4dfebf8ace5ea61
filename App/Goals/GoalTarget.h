#pragma once

#include "FocusKit/Records/Goal.h"

#include <QString>

#include <array>
#include <optional>

namespace quillmark {

/**
 * A goal's optional target as the editor's "Target" block changes it and a goal row reads it. A
 * target shows only when both an amount and a period are present; the unit is always kept.
 */
namespace GoalTarget {

/** The duration picker's choices, in minutes. */
inline constexpr std::array<int, 7> durationChoicesMinutes{30, 60, 90, 120, 180, 240, 360};
inline constexpr qint64 minimumCount = 1;
inline constexpr qint64 maximumCount = 200;

/** "2h 00m a day", "10 pages a week", "3 times a day"; none without an amount or a period. */
[[nodiscard]] std::optional<QString> label(const focuskit::Goal &goal);

/** The amount a unit starts at: 7200 s (two hours) for time, 10 for a count. */
[[nodiscard]] qint64 startingAmount(focuskit::TargetUnit unit);

/** On: the unit's starting amount and daily. Off: amount, period and label cleared. */
void setEnabled(focuskit::Goal &goal, bool enabled);
/** The unit and its starting amount; time drops the label. */
void setUnit(focuskit::Goal &goal, focuskit::TargetUnit unit);
/** The index of the goal's amount among the choices (whole minutes), or -1 when it is none of them. */
[[nodiscard]] int durationChoiceIndex(const focuskit::Goal &goal);
/** Stores the choice's minutes as seconds; an index out of range changes nothing. */
void setDurationChoice(focuskit::Goal &goal, int index);
/** Stores the count, kept within 1 to 200. */
void setCount(focuskit::Goal &goal, qint64 count);
/** Stores the label as typed; an empty text clears it. */
void setCountLabel(focuskit::Goal &goal, const QString &label);

} // namespace GoalTarget
} // namespace quillmark
