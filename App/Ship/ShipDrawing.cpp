#include "App/Ship/ShipDrawing.h"

namespace quillmark::ShipDrawing {

QColor withOpacity(QColor colour, double opacity)
{
    colour.setAlphaF(float(opacity));
    return colour;
}

QPen stroke(const QColor &colour, double width, Qt::PenCapStyle cap)
{
    QPen pen(colour, width, Qt::SolidLine, cap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

QPainterPath rectangle(const QRectF &rect)
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

QPainterPath roundedRectangle(const QRectF &rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QPainterPath line(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

const QPainterPath &hullOutline()
{
    static const QPainterPath outline = [] {
        QPainterPath path = deckLine(0);
        path.quadTo(382, 124, 340, 142);
        path.lineTo(66, 142);
        path.quadTo(41, 136, 36, 84);
        path.closeSubpath();
        return path;
    }();
    return outline;
}

QPainterPath deckLine(double offset)
{
    QPainterPath path({36, 84 + offset});
    path.quadTo(74, 97 + offset, 112, 95 + offset);
    path.lineTo(300, 95 + offset);
    path.quadTo(360, 93 + offset, 390, 76 + offset);
    return path;
}

QPainterPath waveLine(double startX, double baseY, double step, int count, double evenControlY,
                      double oddControlY)
{
    QPainterPath path({startX, baseY});
    for (int k = 0; k < count; ++k) {
        const double endX = startX + step * (k + 1);
        path.quadTo(endX - step / 2, k % 2 == 0 ? evenControlY : oddControlY, endX, baseY);
    }
    return path;
}

QPainterPath closedToBottom(const QPainterPath &wave, double rightX, double leftX)
{
    QPainterPath path = wave;
    path.lineTo(rightX, designHeight);
    path.lineTo(leftX, designHeight);
    path.closeSubpath();
    return path;
}

} // namespace quillmark::ShipDrawing
