#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <span>
#include <vector>

class QPainter;

namespace quillmark {

/** The chart's points in a frame of `size` from (0, 0): none for fewer than two values; else value
    k at x = k × w ÷ (n − 1), its height scaled between min − pad and max + pad, pad being 0.15 ×
    max(1, max − min), so equal values lie at mid height. */
[[nodiscard]] std::vector<QPointF> sparklinePoints(std::span<const double> values, QSizeF size);

/** Paints the chart into bounds: with fewer than two values a flat 1-high #262A35 rule across the
    middle; else the area under the line (a gradient of `color` from 0.28 opacity at the top to
    0 at the bottom), the line (1.6 wide, round caps and joins) and a 5 × 5 dot on the last point.
    The line is inset 2.5 from the left and right edges, so the dot lies wholly inside bounds. */
void paintSparkline(QPainter &painter, const QRectF &bounds, std::span<const double> values, const QColor &color);

} // namespace quillmark
