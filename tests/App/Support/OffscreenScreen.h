#pragma once

#include <QByteArray>
#include <QSize>

namespace quillmark::testsupport {

/** The value of QT_QPA_PLATFORM for Qt's offscreen platform with one screen of `pixels` (device
    pixels; QT_SCALE_FACTOR divides them into logical ones). Its own default, 800 × 600, is smaller
    than a desktop, and windows are cut to their screen. Writes the platform's configuration file
    once per size, under the temporary folder. */
[[nodiscard]] QByteArray offscreenPlatform(QSize pixels);

/** The desktop the ui tests run on: 1920 × 1200. */
inline constexpr QSize desktopPixels{1920, 1200};

} // namespace quillmark::testsupport
