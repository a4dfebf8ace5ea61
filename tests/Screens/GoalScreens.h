#pragma once

#include "tests/Screens/ScreenRegistry.h"

namespace quillmark::screens {

/** The goals window's sheets, each in a window of its own size: the editor of a new goal and of a
    stored one (also after its save failed because another program held the file), and the add
    sheet on its app and website tabs, and with a website it cannot add. */
std::unique_ptr<QuickWindowHandle> openGoalEditorNew(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openGoalEditorStored(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openGoalEditorPeriodMenu(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openGoalEditorSaveFailed(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openAddTargetApp(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openAddTargetWebsite(ScreenContext &context);
std::unique_ptr<QuickWindowHandle> openAddTargetWebsiteProblem(ScreenContext &context);

} // namespace quillmark::screens
