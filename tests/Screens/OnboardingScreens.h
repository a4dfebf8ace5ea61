#pragma once

#include "tests/Screens/ScreenRegistry.h"

#include <vector>

namespace quillmark::screens {

/** The onboarding window at each step and in the states that change what a step shows, each
    over a permissions model of its own; and the skip-tracking alert. */
std::vector<Screen> onboardingScreens();

} // namespace quillmark::screens
