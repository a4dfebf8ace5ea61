#pragma once

#include "App/Main/QuickWindowHandle.h"
#include "tests/Screens/ScreenContext.h"

#include <functional>
#include <memory>
#include <vector>

namespace quillmark::screens {

/** One screenshot: `open` opens its window; the program renders it and saves it as <name>.png
    (<name>@2x.png at ratio 2). `shows`, when given, is a text that only the state the screen is
    named for draws; the program fails the screen when its image does not show it. */
struct Screen
{
    const char *name;
    std::function<std::unique_ptr<QuickWindowHandle>(ScreenContext &)> open;
    const char *shows = nullptr;
};

/** Every screen, one row each, in the order they are rendered. */
const std::vector<Screen> &registeredScreens();

} // namespace quillmark::screens
