#include "tests/Screens/AccessibilityAllowList.h"

#include "tests/Screens/AllowanceMatch.h"

#include <algorithm>
#include <iterator>

namespace quillmark::screens {

namespace {

// Every accessibility fault a registered screen may show, with the reason. A fault belongs here
// only when the window is right as it is.
constexpr AccessibilityAllowance allowances[] = {
    // Tab stops at one day of the month, the arrows move between the days, as in a list
    {"cargo-calendar", "not reached: PlainLabel * in MonthGrid#monthGrid", "a month's days are one Tab stop"},
    {"cargo-*", "same name: * in CargoShipScene#scene < DailyShipView and AbstractButton in ListView#dayList",
     "a session's cube and its row in the open day list are the same session, opened alike"},
    // An open popup keeps the keyboard until it closes; the audit still focuses what it covers.
    {"cargo-calendar", "focus not shown: AbstractButton#shipped", "under the open calendar"},
    {"cargo-today-list", "focus not shown: AbstractButton#runningIndicator", "under the open day list"},
    {"compact-dashboard-menu", "focus not shown: CargoIconButton#previousDay", "under the open range menu"},

    // TEMPORARY, TODO(#32): the windows whose accessibility is still being built (settings, goals,
    // onboarding, the start-up window and the consent prompt). Each row goes when its window
    // passes the audit; none may be added.
    {"goal*", "*", "TEMPORARY: the goals window, editor and sheets are still being made accessible"},
    {"settings-*", "*", "TEMPORARY: settings are still being made accessible"},
    {"onboarding-*", "*", "TEMPORARY: onboarding is still being made accessible"},
    {"startup-*", "*", "TEMPORARY: the start-up window is still being made accessible"},
    {"browser-consent", "*", "TEMPORARY: the consent prompt is still being made accessible"},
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
