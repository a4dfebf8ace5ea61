#pragma once

#include "tests/Screens/LayoutAudit.h"

namespace quillmark::screens {

/** A layout fault a screen may show, and why. */
struct LayoutAllowance
{
    /** The screen's registered name, "*" for every screen or "hostile-*" for every hostile one. */
    const char *screen;
    /** Text the fault's text contains (its rule and items); a "*" stands for any text. */
    const char *fault;
    const char *reason;
};

/** Whether the allow-list (LayoutAllowList.cpp) lets `screen` show `fault`. */
[[nodiscard]] bool isAllowed(const char *screen, const LayoutFault &fault);

} // namespace quillmark::screens
