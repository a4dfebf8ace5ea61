#include "tests/Screens/ScreenRegistry.h"

#include "tests/Screens/ActivityGallery.h"
#include "tests/Screens/IslandScreens.h"

namespace quillmark::screens {

const std::vector<Screen> &registeredScreens()
{
    static const std::vector<Screen> screens{
        {"activity-views", openActivityGallery},
        {"island-idle", openIslandIdle},
        {"island-idle-expanded", openIslandIdleExpanded},
        {"island-running", openIslandRunning},
        {"island-running-expanded", openIslandRunningExpanded},
    };
    return screens;
}

} // namespace quillmark::screens
