#include "App/Dashboard/Cards/IsoCube.h"

#include "App/Shared/Theme/Palette.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace quillmark {

void paintIsoCube(QPainter &painter, double width, bool isToday)
{
    const double w = width;
    const double t = 0.5 * w;  // top face height
    const double s = 0.58 * w; // side height
    const QPolygonF top{QPointF(w / 2, 0), QPointF(w, t / 2), QPointF(w / 2, t), QPointF(0, t / 2)};
    const QPolygonF left{QPointF(0, t / 2), QPointF(w / 2, t), QPointF(w / 2, t + s), QPointF(0, t / 2 + s)};
    const QPolygonF right{QPointF(w / 2, t), QPointF(w, t / 2), QPointF(w, t / 2 + s), QPointF(w / 2, t + s)};

    QPen outline(QColor(17, 24, 39), 1.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    outline.setMiterLimit(10);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    const auto face = [&](const QPolygonF &polygon, const QColor &fill) {
        painter.setBrush(fill);
        painter.drawPolygon(polygon);
    };
    face(left, isToday ? Palette::wallTodayLeft : Palette::wallEarlierLeft);
    face(right, isToday ? Palette::wallTodayRight : Palette::wallEarlierRight);
    face(top, isToday ? Palette::wallTodayTop : Palette::wallEarlierTop);
    painter.restore();
}

} // namespace quillmark
