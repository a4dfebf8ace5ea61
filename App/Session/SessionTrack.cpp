#include "App/Session/SessionTrack.h"

#include "App/Session/SessionTimeline.h"
#include "App/Shared/Theme/Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace quillmark {

void paintSessionTrack(QPainter &painter, const QRectF &bounds, std::span<const focuskit::Segment> segments)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(bounds, sessionTrackCornerRadius, sessionTrackCornerRadius);
    painter.fillPath(outline, Palette::background);
    painter.setClipPath(outline);

    const QList<double> widths = SessionTimeline::barWidths(segments, bounds.width());
    double left = bounds.left();
    for (qsizetype index = 0; index < widths.size(); ++index) {
        const double width = widths[index];
        if (width > 0)
            painter.fillRect(QRectF(left, bounds.top(), width, bounds.height()),
                             runKindColor(segments[size_t(index)].kind));
        left += width;
    }
    painter.restore();
}

} // namespace quillmark
