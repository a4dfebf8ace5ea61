#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPen>

namespace quillmark::ShipDrawing {

/** The ship is drawn in a fixed design space; the scene scales it to fit. */
inline constexpr double designWidth = 400;
inline constexpr double designHeight = 162;

/** `colour` at the given opacity (0 ... 1). */
QColor withOpacity(QColor colour, double opacity);

/** The picture's stroke: flat caps, mitre joins with limit 10, no dash, unless round caps are asked
    for. Never cosmetic, so strokes scale with the painter. */
QPen stroke(const QColor &colour, double width, Qt::PenCapStyle cap = Qt::FlatCap);

QPainterPath rectangle(const QRectF &rect);
QPainterPath roundedRectangle(const QRectF &rect, double radius);
/** A closed path through `points`. */
QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath line(QPointF from, QPointF to);

/** The shapes `shapeAt(0)` ... `shapeAt(count - 1)` as one path. A repeated element painted once
    costs one pass of the rasterizer instead of one per copy; the copies must not overlap, or a
    translucent colour would no longer darken twice where they do. */
template<typename ShapeAt>
QPainterPath repeated(int count, ShapeAt shapeAt)
{
    QPainterPath path;
    for (int k = 0; k < count; ++k)
        path.addPath(shapeAt(k));
    return path;
}

/** The closed hull outline, from the stern's deck corner round the keel. */
const QPainterPath &hullOutline();

/** The deck line (the hull outline's upper edge as an open path) moved down by `offset`. */
QPainterPath deckLine(double offset);

/** A row of `count` quadratic waves from (`startX`, `baseY`), each `step` wide, whose control points
    alternate between `evenControlY` and `oddControlY`. */
QPainterPath waveLine(double startX, double baseY, double step, int count, double evenControlY,
                      double oddControlY);

/** `wave` closed down to the picture's bottom edge through (`rightX`, bottom) and (`leftX`, bottom). */
QPainterPath closedToBottom(const QPainterPath &wave, double rightX, double leftX);

} // namespace quillmark::ShipDrawing
