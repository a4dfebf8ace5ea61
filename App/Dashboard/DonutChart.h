#pragma once

#include <QColor>
#include <QRectF>

#include <vector>

class QPainter;

namespace quillmark {

/** One part of the ring: its amount and colour. */
struct DonutSlice {
    double seconds = 0;
    QColor color;

    bool operator==(const DonutSlice &) const = default;
};

/** One stroked arc, in radians clockwise from the positive x axis (y down). */
struct DonutArc {
    double start = 0;
    double end = 0;
    QColor color;

    bool operator==(const DonutArc &) const = default;
};

/** The arcs of the slices in order from twelve o'clock, each trimmed by 0.012 rad at both ends
    when it sweeps more than 0.05 rad. None when the total is 0 or less. */
[[nodiscard]] std::vector<DonutArc> donutArcs(const std::vector<DonutSlice> &slices);

/**
 * Paints the ring in the largest square centred in bounds, its outer edge on the square's side,
 * `lineWidth` wide with butt caps; an empty total draws the whole ring in `trackColor`.
 */
void paintDonut(QPainter &painter, const QRectF &bounds, const std::vector<DonutSlice> &slices, double lineWidth,
                const QColor &trackColor);

} // namespace quillmark
