#include "App/Shared/Painted/CapsuleBar.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quillmark {

namespace {

QPainterPath capsule(const QRectF &rect)
{
    QPainterPath path;
    const double radius = std::min(rect.width(), rect.height()) / 2;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

double clampedFraction(double fraction)
{
    return std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
}

} // namespace

void paintCapsuleBar(QPainter &painter, const QRectF &bounds, const CapsuleBar &bar)
{
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return;
    const double height = bar.barHeightPx > 0 ? std::min(bar.barHeightPx, bounds.height()) : bounds.height();
    const QRectF track(bounds.left(), bounds.center().y() - height / 2, bounds.width(), height);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPainterPath outline = capsule(track);
    painter.fillPath(outline, bar.track);
    painter.setClipPath(outline);
    for (const std::optional<CapsuleBarFill> &fill : {bar.first, bar.second}) {
        const double width = fill ? track.width() * clampedFraction(fill->fraction) : 0;
        if (width > 0)
            painter.fillPath(capsule(QRectF(track.left(), track.top(), width, height)), fill->color);
    }
    painter.setClipping(false);
    if (bar.mark) {
        const double width = std::min(bar.mark->widthPx, bounds.width());
        const double left = std::min(0.999 * bounds.width(), bounds.width() - width);
        painter.fillRect(QRectF(bounds.left() + left, bounds.top(), width, bounds.height()), bar.mark->color);
    }
    painter.restore();
}

} // namespace quillmark
