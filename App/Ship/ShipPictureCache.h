#pragma once

#include "App/Ship/ShipCargoCube.h"
#include "App/Shared/Painted/DeviceArea.h"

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

/** One of these pictures as the held picture of an item that draws it at its origin: the picture
    itself where area puts each of its pixels on one device pixel, so the item keeps no copy;
    otherwise a null image (the item paints). */
QImage heldPicture(const QImage &picture, const DeviceArea &area);

} // namespace quillmark::ShipPictureCache
