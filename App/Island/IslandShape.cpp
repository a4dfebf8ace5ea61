#include "App/Island/IslandShape.h"

#include <algorithm>
#include <cmath>

namespace quillmark::IslandShape {

double cornerRadius(const QRectF &rect, double cornerRadius, double ear)
{
    const double body = std::max(rect.width() - 2 * ear, 0.0);
    return std::min({cornerRadius, rect.height() * 0.5, body * 0.5});
}

QPainterPath outline(const QRectF &rect, double radius, double ear)
{
    const double r = cornerRadius(rect, radius, ear);
    const double left = rect.left() + ear;
    const double right = rect.right() - ear;
    QPainterPath path(rect.topLeft());
    path.quadTo({left, rect.top()}, {left, rect.top() + ear});
    path.lineTo(left, rect.bottom() - r);
    path.quadTo({left, rect.bottom()}, {left + r, rect.bottom()});
    path.lineTo(right - r, rect.bottom());
    path.quadTo({right, rect.bottom()}, {right, rect.bottom() - r});
    path.lineTo(right, rect.top() + ear);
    path.quadTo({right, rect.top()}, rect.topRight());
    path.closeSubpath();
    return path;
}

QPainterPath rim(const QRectF &rect, double radius, double ear, std::optional<double> bottomInset)
{
    const double r = cornerRadius(rect, radius, ear);
    const double left = rect.left() + ear;
    const double right = rect.right() - ear;
    const double bottom = rect.bottom();
    QPainterPath path;
    if (!bottomInset) {
        path.moveTo(left, rect.top() + ear);
        path.lineTo(left, bottom - r);
        path.quadTo({left, bottom}, {left + r, bottom});
        path.lineTo(right - r, bottom);
        path.quadTo({right, bottom}, {right, bottom - r});
        path.lineTo(right, rect.top() + ear);
        return path;
    }
    const double span = std::min(rect.width() * 0.5, std::max(ear, *bottomInset));
    // A rectangle narrower than two ears would start left of the body; start on its side instead.
    const double d = std::max(span - ear, 0.0);
    if (r > 0 && r > d) {
        // The corner curve x(t) = left + r·t² reaches the start at t = √(d / r).
        const double t = std::sqrt(d / r);
        const double yStart = bottom - r * (1 - t) * (1 - t);
        path.moveTo(left + d, yStart);
        path.quadTo({left + t * r, bottom}, {left + r, bottom});
        path.lineTo(right - r, bottom);
        path.quadTo({right - t * r, bottom}, {right - d, yStart});
        return path;
    }
    path.moveTo(rect.left() + span, bottom);
    path.lineTo(rect.right() - span, bottom);
    return path;
}

} // namespace quillmark::IslandShape
