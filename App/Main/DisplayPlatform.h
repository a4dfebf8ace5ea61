#pragma once

#include <QString>

#include <optional>

namespace quillmark {

/**
 * Picks Qt's platform before the application object exists: xcb when QT_QPA_PLATFORM is unset, so
 * a Wayland session runs through XWayland, where the front window can be watched. For xcb it then
 * checks that the X server answers, because Qt aborts the process when it cannot connect, and
 * turns off Qt's shared-memory frames, which wake the application twice more per frame.
 * Returns the one line to show the user when there is no display; none when Qt may start.
 */
std::optional<QString> prepareDisplayPlatform();

} // namespace quillmark
