#pragma once

class QPainter;

namespace quillmark {

struct ShipPalette;

/** Paints what stands in front of the cargo (the bulwark and rail along the deck line, the front
    waves and foam) in the 400 × 162 design space, so cubes seem to stand inside the hull. */
void paintShipForeground(QPainter &painter, const ShipPalette &palette);

} // namespace quillmark
