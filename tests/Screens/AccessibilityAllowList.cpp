#include "tests/Screens/AccessibilityAllowList.h"

#include "tests/Screens/AllowanceMatch.h"

#include <algorithm>
#include <iterator>

namespace quillmark::screens {

namespace {

// Every accessibility fault a registered screen may show, with the reason. A fault belongs here
// only when the window is right as it is.
//
// TEMPORARY, TODO(#32): the windows whose accessibility is still being built (the dashboards and
// the cargo card). Each row goes when its window passes the audit; none may be added.
constexpr AccessibilityAllowance allowances[] = {
    {"goal-editor-period-menu", "not reached: MenuItem*",
     "an open combo box's entries are moved through by the arrows from the combo box, as on the desktop"},
    {"settings-privacy-dark-retention-menu", "not reached: ItemDelegate*",
     "an open combo box's entries are moved through by the arrows from the combo box, as on the desktop"},
    {"onboarding-welcome-planning", "same name: \"Close practice planner\"*",
     "Pip and the close button both close the practice planner, and both are named so"},
    {"onboarding-first-goal-picker", "same name: \"Remove *",
     "the chip behind the modal picker and the picker's badge remove the same app from the same list"},
    {"onboarding-first-goal-picker", "focus not shown: PlannerRemoveButton in PlannerRuleChip#goalChip*",
     "the step's chips lie under the modal picker, which keeps Tab inside itself"},
    {"dashboard*", "*", "TEMPORARY: the insights dashboard is still being made accessible"},
    {"compact-dashboard*", "*", "TEMPORARY: the compact dashboard is still being made accessible"},
    {"cargo-*", "*", "TEMPORARY: the cargo card is still being made accessible"},
    {"*", "*DailyShipView", "TEMPORARY: the cargo card, in the island and the planner too"},
};

} // namespace

bool isAllowed(const char *screen, const AccessibilityFault &fault)
{
    const QString text = fault.text();
    return std::any_of(std::begin(allowances), std::end(allowances), [&](const AccessibilityAllowance &allowance) {
        return allowanceMatches(allowance.screen, allowance.fault, screen, text);
    });
}

} // namespace quillmark::screens
