#pragma once

#include "tests/Screens/ScreenRegistry.h"

#include <vector>

namespace quillmark::screens {

/** The settings window: every pane light and dark, the Privacy placeholder, the work picker's
    window on either tab, the delete confirmation and its outcome lines. */
std::vector<Screen> settingsScreens();

} // namespace quillmark::screens
