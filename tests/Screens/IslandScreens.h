#pragma once

#include "tests/Screens/ScreenRegistry.h"

namespace quillmark::screens {

/** The island in its states, each in a window the size of the island's frame on a 1280 × 800
    screen: without a session (over an empty database), collapsed and expanded with the update
    banner; with the demo's running session, collapsed and expanded; expanded while an end waits
    for a busy file, and while the data file is gone. */
std::unique_ptr<QuickWindowHandle> openIslandIdle(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openIslandIdleExpanded(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openIslandRunning(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openIslandRunningExpanded(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openIslandRunningEndWaiting(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openIslandRunningUnseenSites(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openIslandIdleFileGone(ScreenContext &context);

} // namespace quillmark::screens
