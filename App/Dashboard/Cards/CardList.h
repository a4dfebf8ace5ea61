#pragma once

#include "FocusKit/Records/Session.h"

#include <QString>

namespace quillmark {

/** The rules the dashboard cards share for their lists and session figures. */
namespace CardList {

/** Lists of this many entries or more show `collapsedCount` until expanded. */
inline constexpr qsizetype collapseThreshold = 5;
inline constexpr qsizetype collapsedCount = 4;

/** How many of `total` entries show: all when expanded or under the threshold, else the first 4. */
[[nodiscard]] qsizetype shownCount(qsizetype total, bool showingAll);

/** "Show less" while expanded, else `collapsedPattern` with the full count for "%1" ("Show all %1
    goals"); empty without a link, which lists under the threshold do not have. */
[[nodiscard]] QString toggleText(qsizetype total, bool showingAll, const QString &collapsedPattern);

/** focused ÷ (focused + drift) × 100 rounded half away from zero, then "% focused"; empty unless
    both figures are present and their sum is positive (idle time takes no part). */
[[nodiscard]] QString focusedPercentText(const focuskit::Session &session);

/** The session's focused seconds, a missing figure counted as 0. */
[[nodiscard]] qint64 focusedSeconds(const focuskit::Session &session);

} // namespace CardList
} // namespace quillmark
