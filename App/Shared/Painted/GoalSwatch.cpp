#include "App/Shared/Painted/GoalSwatch.h"

#include "App/Shared/Icons/Symbols.h"

#include <QPainter>

#include <algorithm>

namespace quillmark {

void paintGoalSwatch(QPainter &painter, const QRectF &bounds, const QColor &color, const QString &symbol)
{
    const double side = std::min(bounds.width(), bounds.height());
    if (side <= 0)
        return;
    const QRectF circle(bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(circle);
    painter.restore();
    // goals store their symbol as text: one this version has no drawing for stays a plain circle
    if (!symbol.isEmpty() && Symbols::names().contains(symbol)) {
        const double symbolSide = side / 2;
        Symbols::paint(painter,
                       QRectF(circle.center().x() - symbolSide / 2, circle.center().y() - symbolSide / 2, symbolSide,
                              symbolSide),
                       symbol, Qt::white);
    }
}

} // namespace quillmark
