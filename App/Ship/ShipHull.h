#pragma once

class QPainter;

namespace quillmark {

struct ShipPalette;

/** Paints everything behind the cargo (stars, sea, hull, deck house, mast, rigging, sail, crow's nest,
    flag and the ship's name) in the 400 × 162 design space, whatever the painter's device size: scale
    the painter to fit. Parts of the sea run past the design space; clip to it where that shows. */
void paintShipHull(QPainter &painter, const ShipPalette &palette);

} // namespace quillmark
