#pragma once

#include "FocusKit/Analytics/DashboardSnapshot.h"

#include <QString>

namespace quillmark {

/** The texts of the focus patterns card. */
namespace BehaviourText {

/** Whole minutes of `seconds`, halves away from zero (1,530 s gives 26). */
[[nodiscard]] qint64 minutes(double seconds);
/** "Last 30 days · completed sessions". */
[[nodiscard]] QString subtitle(focuskit::DashboardSnapshot::Range range);
/** The typical stretch in minutes: "26". */
[[nodiscard]] QString holdValue(const focuskit::Distribution &hold);
/** "half your runs end between 12 and 31 · 48 runs". */
[[nodiscard]] QString holdDetail(const focuskit::Distribution &hold);
/** "By minute 7 of a session, …"; empty unless both the hold and the minute are known. */
[[nodiscard]] QString survivalText(const focuskit::DashboardSnapshot::Behaviour &behaviour);
/** "4m average visit". */
[[nodiscard]] QString averageVisitText(const focuskit::WhatBreaksYou::Thief &thief);
/** "9 of 23". */
[[nodiscard]] QString breaksText(const focuskit::WhatBreaksYou::Thief &thief, int totalBreaks);
/** "Ended 9 of 23 interrupted focus runs". */
[[nodiscard]] QString breaksHelp(const focuskit::WhatBreaksYou::Thief &thief, int totalBreaks);

} // namespace BehaviourText
} // namespace quillmark
