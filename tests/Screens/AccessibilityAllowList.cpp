#include "tests/Screens/AccessibilityAllowList.h"

#include "tests/Screens/AllowanceMatch.h"

#include <algorithm>
#include <iterator>

namespace quillmark::screens {

namespace {

// Every accessibility fault a registered screen may show, with the reason. A fault belongs here
// only when the window is right as it is.
constexpr AccessibilityAllowance allowances[] = {
    // The seconds change no accessible text; the minutes do, once a minute.
    {"*", "not heard: IslandClockSide#clock *",
     "the session clock is heard in whole minutes (\"Time remaining, 21 minutes\"), so its seconds "
     "send a screen reader nothing"},
    {"*", "not heard: Text * in Item#runningClock < IslandRunningSessionView*",
     "the running clock is a Tab stop heard in whole minutes (\"Time remaining, 21 minutes\"); its "
     "seconds send a screen reader nothing"},
    {"*", "not heard: Text * in IslandStatCell < IslandRunningSessionView*",
     "each figure is heard through its cell's name in whole minutes (\"Focused, 23 minutes\")"},
    // An open combo box's entries are moved through by the arrows from the combo box, as on the desktop.
    {"goal-editor-period-menu", "not reached: MenuItem*", "entries of the open combo box"},
    {"settings-privacy-dark-retention-menu", "not reached: ItemDelegate*", "entries of the open combo box"},
    {"onboarding-first-goal-picker", "same name: \"Remove *",
     "the chip behind the modal picker and the picker's badge remove the same app from the same list"},
    // Tab stops at one day of the month, the arrows move between the days, as in a list
    {"cargo-calendar", "not reached: PlainLabel * in MonthGrid#monthGrid", "a month's days are one Tab stop"},
    {"cargo-*", "same name: * in CargoShipScene#scene < DailyShipView and AbstractButton in ListView#dayList",
     "a session's cube and its row in the open day list are the same session, opened alike"},
    // An open popup keeps the keyboard until it closes; the audit still focuses what it covers.
    {"onboarding-first-goal-picker", "focus not shown: PlannerRemoveButton in PlannerRuleChip#goalChip*",
     "under the modal picker"},
    {"cargo-calendar", "focus not shown: AbstractButton#shipped", "under the open calendar"},
    {"cargo-today-list", "focus not shown: AbstractButton#runningIndicator", "under the open day list"},
    {"compact-dashboard-menu", "focus not shown: SymbolButton#previousDay", "under the open range menu"},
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
