#pragma once

#include "FocusKit/Analytics/SuggestedSessions.h"

#include <QString>
#include <QTimeZone>

namespace quillmark {

/** The texts of the unlogged work card's rows, and the width of their icons. */
namespace UnloggedWork {

/** A row shows this many destination icons, then "+N" for the rest. */
inline constexpr qsizetype shownDestinations = 3;

/** "25m in Editor and Terminal": the matched time, " in ", and the first two labels joined by " and "
    (one label alone; none leaves nothing after " in "). */
[[nodiscard]] QString title(const focuskit::SuggestedSessions::Candidate &candidate);

/** "Tue 3 Jun · 09:02 to 09:30": start and end formatted independently, so a stretch past midnight
    still shows only the end's time. */
[[nodiscard]] QString timesText(const focuskit::SuggestedSessions::Candidate &candidate,
                                const QTimeZone &zone = QTimeZone::systemTimeZone());

/** "Log it, 25m in Editor, Tue 2 Jun · 09:02 to 09:30": the row's button as a screen reader names
    it, told apart from the other rows' by the title and the times. */
[[nodiscard]] QString logItName(const focuskit::SuggestedSessions::Candidate &candidate,
                                const QTimeZone &zone = QTimeZone::systemTimeZone());

/** "+2" for five destinations; empty for three or fewer. */
[[nodiscard]] QString overflowText(qsizetype destinationCount);

/** Destination icons are 28 wide and stand 4 apart. */
inline constexpr double iconSidePx = 28;
inline constexpr double iconSpacingPx = 4;

/** The width of the most icons any row shows (0 for no candidates): every row's icons take at least
    this much, so the rows' texts start in one column. A "+N" count comes on top of it. */
[[nodiscard]] double iconColumnWidth(const std::vector<focuskit::SuggestedSessions::Candidate> &candidates);

} // namespace UnloggedWork
} // namespace quillmark
