#include "App/Dashboard/DonutChart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <numbers>

namespace quillmark {

namespace {
constexpr double gapRadians = 0.012;
constexpr double gapThreshold = 0.05; // slices this thin are drawn whole
} // namespace

std::vector<DonutArc> donutArcs(const std::vector<DonutSlice> &slices)
{
    double total = 0;
    for (const DonutSlice &slice : slices)
        total += slice.seconds;
    std::vector<DonutArc> arcs;
    if (!(total > 0))
        return arcs;
    double angle = -std::numbers::pi / 2;
    for (const DonutSlice &slice : slices) {
        const double sweep = slice.seconds / total * 2 * std::numbers::pi;
        const double gap = sweep > gapThreshold ? gapRadians : 0;
        arcs.push_back({angle + gap, angle + sweep - gap, slice.color});
        angle += sweep;
    }
    return arcs;
}

void paintDonut(QPainter &painter, const QRectF &bounds, const std::vector<DonutSlice> &slices, double lineWidth,
                const QColor &trackColor)
{
    const double side = std::min(bounds.width(), bounds.height());
    const double radius = side / 2 - lineWidth / 2;
    if (radius <= 0)
        return;
    const QRectF circle(bounds.center() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QPen pen(trackColor, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);

    const std::vector<DonutArc> arcs = donutArcs(slices);
    if (arcs.empty()) {
        painter.setPen(pen);
        painter.drawEllipse(circle);
    }
    constexpr double degreesPerRadian = 180 / std::numbers::pi;
    for (const DonutArc &arc : arcs) {
        if (arc.end <= arc.start)
            continue; // a slice of nothing
        pen.setColor(arc.color);
        painter.setPen(pen);
        // QPainter's angles run counter-clockwise with y up: negate ours
        QPainterPath path;
        path.arcMoveTo(circle, -arc.start * degreesPerRadian);
        path.arcTo(circle, -arc.start * degreesPerRadian, -(arc.end - arc.start) * degreesPerRadian);
        painter.drawPath(path);
    }
    painter.restore();
}

} // namespace quillmark
