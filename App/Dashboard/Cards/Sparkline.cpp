#include "App/Dashboard/Cards/Sparkline.h"

#include "App/Shared/Theme/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace quillmark {

namespace {
constexpr double endDotRadius = 2.5;
} // namespace

std::vector<QPointF> sparklinePoints(std::span<const double> values, QSizeF size)
{
    if (values.size() < 2)
        return {};
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    const double lo = *lowest;
    const double hi = *highest;
    const double pad = 0.15 * std::max(1.0, hi - lo);
    const double bottom = lo - pad;
    const double span = (hi + pad) - bottom;
    const double w = size.width();
    const double h = size.height();
    const double last = double(values.size() - 1);
    std::vector<QPointF> points;
    points.reserve(values.size());
    for (size_t k = 0; k < values.size(); ++k)
        points.emplace_back(double(k) * w / last, h * (1 - (values[k] - bottom) / span));
    return points;
}

void paintSparkline(QPainter &painter, const QRectF &bounds, std::span<const double> values, const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(bounds.topLeft());
    const double w = bounds.width();
    const double h = bounds.height();
    if (values.size() < 2) {
        painter.fillRect(QRectF(0, h / 2 - 0.5, w, 1), Palette::stroke);
        painter.restore();
        return;
    }
    // inset by the end dot's radius, so the dot on the last point is not cut in half at the edge
    painter.translate(endDotRadius, 0);
    const std::vector<QPointF> points = sparklinePoints(values, QSizeF(std::max(0.0, w - 2 * endDotRadius), h));

    QPainterPath line(points.front());
    for (size_t k = 1; k < points.size(); ++k)
        line.lineTo(points[k]);

    QPainterPath area = line;
    area.lineTo(points.back().x(), h);
    area.lineTo(points.front().x(), h);
    area.closeSubpath();
    QLinearGradient gradient(0, 0, 0, h);
    QColor top = color;
    top.setAlphaF(0.28f);
    QColor bottom = color;
    bottom.setAlphaF(0);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillPath(area, gradient);

    painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);

    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(points.back(), endDotRadius, endDotRadius);
    painter.restore();
}

} // namespace quillmark
