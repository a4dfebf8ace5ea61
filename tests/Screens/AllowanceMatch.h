#pragma once

#include <QString>

namespace quillmark::screens {

/**
 * Whether an allow-list row excuses a fault that `screen` shows. `screenPattern`: the screen's
 * registered name, "*" for every screen or "prefix-*" for every screen with that prefix; a hostile
 * screen ("hostile-<name>") also has the rows of the screen it is opened like. `faultPattern`:
 * text the fault's text holds, its parts split at "*" found in order.
 */
[[nodiscard]] bool allowanceMatches(const char *screenPattern, const char *faultPattern, const char *screen,
                                    const QString &faultText);

} // namespace quillmark::screens
