#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QString>

#include <span>

namespace quillmark {

/** The texts and geometry of the week wall ("This week"). */
namespace WeekWall {

/** The wall's cube width and the most cubes a column stacks. */
inline constexpr double cubeWidth = 26;
inline constexpr int maxVisible = 8;

/** A cube's height over its width (top face 0.5, sides 0.58). */
inline constexpr double cubeHeightRatio = 1.08;
/** How far each cube stands above the one below it, over the width. */
inline constexpr double cubeRiseRatio = 0.58;

/** "3 pieces · 1h 05m focused · 72% avg": every session of the week, their focused time, and the
    mean of the per-session focus ratios (each session counts once) when any session has one. */
[[nodiscard]] QString summaryText(std::span<const focuskit::DashboardSnapshot::WallDay> days);

/** "Title · 25m · 75% focused"; "Session" without a title, the last part empty without figures
    (so "Session · 0s · "). */
[[nodiscard]] QString cubeHelpText(const focuskit::Session &session);

/** The height of a column's cube area: (maxVisible − 1) × 0.58 w + 1.08 w. */
[[nodiscard]] double cubeAreaHeight(double cubeWidth, int maxVisible);

/** How far cube `index` (0 at the bottom) is moved up. */
[[nodiscard]] double cubeLift(double cubeWidth, int index);

/** The day's focused time, or "–" for a day without sessions. */
[[nodiscard]] QString dayFocusedText(const focuskit::DashboardSnapshot::WallDay &day);

/** The weekday abbreviation in the current locale, with " · today" for today, upper-cased: "MON · TODAY". */
[[nodiscard]] QString dayLabelText(const focuskit::DashboardSnapshot::WallDay &day);

} // namespace WeekWall
} // namespace quillmark
