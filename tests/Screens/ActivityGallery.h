#pragma once

#include "tests/Screens/ScreenRegistry.h"

namespace quillmark::screens {

/** The shared activity views (timeline strips, icon strips, target icons) over timelines of the
    demo history, next to their edge cases. */
std::unique_ptr<QuickWindowHandle> openActivityGallery(ScreenContext &context);

} // namespace quillmark::screens
