#include "App/Shared/Painted/SegmentsItem.h"

namespace quillmark {

SegmentsItem::SegmentsItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
}

void SegmentsItem::setSegments(const QList<focuskit::Segment> &segments)
{
    if (segments == m_segments)
        return;
    m_segments = segments;
    update();
    Q_EMIT segmentsChanged();
}

} // namespace quillmark
