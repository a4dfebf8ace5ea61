#pragma once

#include "FocusKit/Records/Session.h"

#include <QString>

namespace quillmark {

/** The rules the dashboard cards share for their lists and session figures. */
namespace CardList {

/** The goals and recent sessions cards list this many rows until the user asks for all: one row
    fewer than other folded lists, as their design gives them. */
inline constexpr int foldLimit = 4;

/** focused ÷ (focused + drift) × 100 rounded half away from zero, then "% focused"; empty unless
    both figures are present and their sum is positive (idle time takes no part). */
[[nodiscard]] QString focusedPercentText(const focuskit::Session &session);

/** The session's focused seconds, a missing figure counted as 0. */
[[nodiscard]] qint64 focusedSeconds(const focuskit::Session &session);

} // namespace CardList
} // namespace quillmark
