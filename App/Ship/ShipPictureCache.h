#pragma once

#include "App/Ship/ShipCargoCube.h"

#include <QImage>
#include <QSizeF>

namespace quillmark::ShipPictureCache {

/** The pictures of the cargo scene in the standard palette, rendered at `logicalSize` and
    `devicePixelRatio` the first time they are asked for and kept for later repaints: rasterizing
    the hull's long antialiased curves costs milliseconds, copying the picture a few microseconds.
    The hull and foreground are stretched from their 400 × 162 design space and a cube from its
    22 × 24 one. Thread-safe: the scene graph may paint items on its render thread. */
QImage hull(QSizeF logicalSize, double devicePixelRatio);
QImage foreground(QSizeF logicalSize, double devicePixelRatio);
QImage cube(QSizeF logicalSize, double devicePixelRatio, const CargoCubeLook &look);

} // namespace quillmark::ShipPictureCache
