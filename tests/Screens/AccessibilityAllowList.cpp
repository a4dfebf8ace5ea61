#include "tests/Screens/AccessibilityAllowList.h"

#include "tests/Screens/AllowanceMatch.h"

#include <algorithm>
#include <iterator>

namespace quillmark::screens {

namespace {

// Every accessibility fault a registered screen may show, with the reason. A fault belongs here
// only when the window is right as it is.
constexpr AccessibilityAllowance allowances[] = {
    {"*", "not heard: IslandClockSide#clock *",
     "the session clock is heard in whole minutes (\"Time remaining, 21 minutes\"), so its seconds "
     "send a screen reader nothing"},
    // TEMPORARY, TODO(#32): the windows whose accessibility is still being built (the dashboards,
    // the cargo card, settings, goals, onboarding, the start-up window and the consent prompt). Each
    // row goes when its window passes the audit; none may be added.
    {"dashboard*", "*", "TEMPORARY: the insights dashboard is still being made accessible"},
    {"compact-dashboard*", "*", "TEMPORARY: the compact dashboard is still being made accessible"},
    {"cargo-*", "*", "TEMPORARY: the cargo card is still being made accessible"},
    {"*", "*DailyShipView", "TEMPORARY: the cargo card, in the island and the planner too"},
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
