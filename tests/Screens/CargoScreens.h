#pragma once

#include "tests/Screens/ScreenRegistry.h"

namespace quillmark::screens {

/** The daily cargo card, wide as the compact dashboard shows it: the demo's today with its
    finished sessions and the running one, an empty day, a day with more sessions than the ship
    carries, a failed load, and its calendar or a day list (yesterday's, today's) open; and narrow
    as the island shows it (whose today the island's screens show) on the empty, full and failed
    days. */
std::unique_ptr<QuickWindowHandle> openCargoToday(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openCargoEmptyDay(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openCargoFullDay(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openCargoError(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openCargoNarrowEmptyDay(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openCargoNarrowFullDay(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openCargoNarrowError(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openCargoCalendar(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openCargoDayList(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openCargoTodayList(ScreenContext &context);

} // namespace quillmark::screens
