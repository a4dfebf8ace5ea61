#include "App/Session/QualityRing.h"

#include "App/Shared/Theme/Palette.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace quillmark {

void paintQualityRing(QPainter &painter, const QRectF &bounds, double fraction)
{
    const double side = std::min(bounds.width(), bounds.height()) - 2 * qualityRingPadding;
    if (side <= 0)
        return;
    const QRectF circle(bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Palette::stroke, qualityRingLineWidth));
    painter.drawEllipse(circle);

    const double arc = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
    if (arc > 0) {
        painter.setPen(QPen(Palette::focused, qualityRingLineWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt counts sixteenths of a degree, anticlockwise from three o'clock: start at twelve and
        // run clockwise
        painter.drawArc(circle, 90 * 16, -int(std::lround(arc * 360 * 16)));
    }
    painter.restore();
}

} // namespace quillmark
