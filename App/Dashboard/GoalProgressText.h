#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QString>

namespace quillmark {

/**
 * The texts and fills of one goal's progress row. A fill is an amount over the goal's target (at
 * least 1, so a target of 0 fills as 1), capped at 1. Without a target a seconds goal compares with
 * its own logged time and a count goal with its own count, so their bars are full once anything was
 * logged or counted.
 */
namespace GoalProgressText {

/** "DAILY", "WEEKLY", or empty for a goal without a target period. */
[[nodiscard]] QString periodText(const focuskit::Goal &goal);
/** "30m of 1h 00m", "12m focused", "3 of 5 done", "3 pages". */
[[nodiscard]] QString progressText(const focuskit::DashboardSnapshot::GoalProgress &progress);
/** The fill of `amount` for that row (0 to 1). */
[[nodiscard]] double fill(const focuskit::DashboardSnapshot::GoalProgress &progress, qint64 amount);
/** The coloured bar: focused time, or the count for a count goal. */
[[nodiscard]] double goalFill(const focuskit::DashboardSnapshot::GoalProgress &progress);
/** The grey bar of logged time behind it; none (negative) for a count goal. */
[[nodiscard]] double loggedFill(const focuskit::DashboardSnapshot::GoalProgress &progress);

} // namespace GoalProgressText
} // namespace quillmark
