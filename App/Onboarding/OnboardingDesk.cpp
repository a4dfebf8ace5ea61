#include "App/Onboarding/OnboardingDesk.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quillmark {

void paintOnboardingDesk(QPainter &painter, const QRectF &bounds)
{
    constexpr double radius = 14;
    constexpr double borderWidth = 1;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    gradient.setColorAt(0, QColor(0x26, 0x3E, 0x39));
    gradient.setColorAt(0.5, QColor(0x19, 0x27, 0x25));
    gradient.setColorAt(1, QColor(0x17, 0x1A, 0x22));
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius, radius);
    painter.fillPath(shape, gradient);
    // the border lies inside the edge, so half a pixel in from it
    const QRectF inner = bounds.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    painter.setPen(QPen(QColor(255, 255, 255, qRound(255 * 0.07)), borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(inner, radius - borderWidth / 2, radius - borderWidth / 2);
    painter.restore();
}

} // namespace quillmark
