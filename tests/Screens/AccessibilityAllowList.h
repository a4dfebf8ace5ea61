#pragma once

#include "tests/Screens/AccessibilityAudit.h"

namespace quillmark::screens {

/** An accessibility fault a screen may show, and why. */
struct AccessibilityAllowance
{
    /** The screen's registered name, "*" for every screen or "prefix-*" for every such screen. */
    const char *screen;
    /** Text the fault's text contains (its rule and items); a "*" stands for any text. */
    const char *fault;
    const char *reason;
};

/** Whether the allow-list (AccessibilityAllowList.cpp) lets `screen` show `fault`. */
[[nodiscard]] bool isAllowed(const char *screen, const AccessibilityFault &fault);

} // namespace quillmark::screens
