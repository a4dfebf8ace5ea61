#pragma once

#include "tests/Screens/ScreenRegistry.h"

#include <QStringList>

#include <vector>

namespace quillmark::screens {

/** A registered screen opened over the hostile history (tests/Demo/HostileHistory.h), named
    "hostile-" and its registered name, and the kinds of hostile name ("goal", "title", "app",
    "class", "host", "browser", "version") it shows. */
struct HostileScreen
{
    Screen screen;
    QStringList kinds;
};

/** Every window that shows a name from outside, to open over a context made of the hostile
    history and hostileOutsideNames. */
const std::vector<HostileScreen> &hostileScreens();

/** The hostile apps' desktop entries, browser name and update version, their images at `images`. */
OutsideNames hostileOutsideNames(const QStringList &images);

} // namespace quillmark::screens
