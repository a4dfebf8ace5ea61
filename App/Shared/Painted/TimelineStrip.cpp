#include "App/Shared/Painted/TimelineStrip.h"

#include "App/Shared/Theme/Palette.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quillmark {

QList<double> timelineSegmentWidths(const QList<focuskit::Segment> &segments, double width)
{
    double total = 0;
    for (const focuskit::Segment &segment : segments)
        total += segment.duration();
    QList<double> widths;
    widths.reserve(segments.size());
    for (const focuskit::Segment &segment : segments)
        widths.append(total > 0 ? std::max(timelineMinimumSegmentWidth, width * segment.duration() / total) : 0.0);
    return widths;
}

void paintTimelineStrip(QPainter &painter, const QRectF &bounds, const QList<focuskit::Segment> &segments)
{
    const double radius = bounds.height() * 0.5;
    QPainterPath outline;
    outline.addRoundedRect(bounds, radius, radius);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(outline, Palette::background);
    painter.setClipPath(outline, Qt::IntersectClip);

    // Neighbours meet on a device pixel: two anti-aliased edges sharing a fractional pixel would
    // let the background show through as a dark seam.
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const auto snap = [ratio](double x) { return std::round(x * ratio) / ratio; };
    const QList<double> widths = timelineSegmentWidths(segments, bounds.width());
    double x = bounds.left();
    for (qsizetype i = 0; i < segments.size() && x < bounds.right(); ++i) {
        const double left = snap(x);
        x += widths[i];
        painter.fillRect(QRectF(left, bounds.top(), snap(x) - left, bounds.height()), runKindColor(segments[i].kind));
    }
    painter.restore();
}

} // namespace quillmark
