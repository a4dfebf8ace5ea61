#pragma once

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace quillmark {

struct ShipPalette;

/** How one cargo cube looks: lit by focus quality, highlighted under the pointer, or loading for the
    running session (which ignores the other two). */
struct CargoCubeLook
{
    double quality = 0; // 0 ... 1; anything else is clamped, NaN counts as 0
    bool loading = false;
    bool highlighted = false;

    bool operator==(const CargoCubeLook &) const = default;
};

/** The cube's own 22 × 24 design space, stretched to whatever frame it is painted in. */
inline constexpr QSizeF cargoCubeDesignSize{22, 24};

/** `quality` as the cube shows it: clamped to 0 ... 1, anything not ≥ 0 (NaN included) as 0. */
double cargoCubeQuality(double quality);

/** The gold part of the cube's window in the design space: it fills from the window's bottom edge
    upward in proportion to `quality`; empty at 0, NaN or below. */
QRectF cargoWindowGold(double quality);

/** Paints one cube filling (0, 0, `size`): the design space is stretched non-uniformly, outline
    widths included. */
void paintCargoCube(QPainter &painter, const QSizeF &size, const ShipPalette &palette,
                    const CargoCubeLook &look);

} // namespace quillmark
