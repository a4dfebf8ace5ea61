#include "tests/Screens/ScreenRegistry.h"

#include "tests/Screens/ActivityGallery.h"
#include "tests/Screens/CargoScreens.h"

namespace quillmark::screens {

const std::vector<Screen> &registeredScreens()
{
    static const std::vector<Screen> screens{
        {"activity-views", openActivityGallery},
        {"cargo-today", openCargoToday},
        {"cargo-empty-day", openCargoEmptyDay},
        {"cargo-error", openCargoError},
        {"cargo-calendar", openCargoCalendar},
        {"cargo-day-list", openCargoDayList},
    };
    return screens;
}

} // namespace quillmark::screens
