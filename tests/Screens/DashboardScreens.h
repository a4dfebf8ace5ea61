#pragma once

#include "tests/Screens/ScreenRegistry.h"

namespace quillmark::screens {

/** The insights dashboard at 7D and 90D, scrolled to its lower cards, before its first snapshot
    and after a failed first read; the compact dashboard scrolled to its goals, opened. */
std::unique_ptr<QuickWindowHandle> openDashboardWeek(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openDashboardQuarter(ScreenContext &context);
/** The insights dashboard switched 30D → 90D → 30D → 90D, each switch laid out. */
std::unique_ptr<QuickWindowHandle> openDashboardSwitched(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openDashboardLower(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openDashboardLoading(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openDashboardError(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openCompactDashboardLower(ScreenContext &context);
/** The compact dashboard with its range menu open. */
std::unique_ptr<QuickWindowHandle> openCompactDashboardMenu(ScreenContext &context);

} // namespace quillmark::screens
