#pragma once

#include "App/Main/QuickWindowHandle.h"
#include "tests/Screens/ScreenContext.h"

#include <memory>

namespace quillmark::screens {

/** The planner with the default work list, an empty one, an invalid custom duration, a refused
    start and while starting; the work picker's apps and websites tabs in their states. The apps are
    fixed ones, but for the planner and its apps tab over the stored default work list and the
    context's apps. */
std::unique_ptr<QuickWindowHandle> openPlannerDefaults(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPlannerEmpty(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPlannerCustomInvalid(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPlannerStartError(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPlannerStarting(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPickerAppsLoading(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPickerApps(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPickerAppsEmpty(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPickerSelectedOnly(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPickerWebsites(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPickerWebsitesError(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPickerWebsitesLong(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPickerWebsitesEmpty(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPlannerOverStoredList(ScreenContext &context);
/** The planner in its own window, as desktops whose island cannot take the keyboard open it. */
std::unique_ptr<QuickWindowHandle> openPlannerWindow(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openPickerAppsOverStoredList(ScreenContext &context);

} // namespace quillmark::screens
