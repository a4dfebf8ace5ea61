#include "App/Shared/TimelineStripItem.h"

#include "App/Shared/TimelineStrip.h"

namespace quillmark {

TimelineStripItem::TimelineStripItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TimelineStripItem::setSegments(const QList<focuskit::Segment> &segments)
{
    if (segments == m_segments)
        return;
    m_segments = segments;
    update();
    Q_EMIT segmentsChanged();
}

void TimelineStripItem::paint(QPainter *painter)
{
    paintTimelineStrip(*painter, QRectF(0, 0, width(), height()), m_segments);
}

} // namespace quillmark
