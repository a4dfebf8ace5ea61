#include "tests/Screens/ScreenRegistry.h"

#include "tests/Screens/ActivityGallery.h"

namespace quillmark::screens {

const std::vector<Screen> &registeredScreens()
{
    static const std::vector<Screen> screens{
        {"activity-views", openActivityGallery},
    };
    return screens;
}

} // namespace quillmark::screens
