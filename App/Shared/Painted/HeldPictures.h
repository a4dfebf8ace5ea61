#pragma once

#include "App/Shared/Painted/DeviceArea.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;

namespace quillmark::HeldPictures {

/**
 * The picture of a drawing that depends on nothing but `drawing` (a name for everything it
 * draws with: symbol, colour), the item's logical `size` and the device area it covers: painted
 * by `paint` into the area's pixels the first time, in logical coordinates as the item's own
 * paint() would, then kept for every item that draws the same, in this window or the next. For a
 * PaintedItem's heldPicture(): a symbol is rendered from its SVG once instead of in every
 * window's first frame. Kept up to 1 MiB, the least used let go first. Thread-safe.
 */
QImage picture(const QString &drawing, QSizeF size, const DeviceArea &area,
               const std::function<void(QPainter &)> &paint);

} // namespace quillmark::HeldPictures
