#include "App/Session/SessionTrackItem.h"

#include "App/Session/SessionTrack.h"

namespace quillmark {

SessionTrackItem::SessionTrackItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void SessionTrackItem::setSegments(const QList<focuskit::Segment> &segments)
{
    if (segments == m_segments)
        return;
    m_segments = segments;
    update();
    Q_EMIT segmentsChanged();
}

void SessionTrackItem::paint(QPainter *painter)
{
    paintSessionTrack(*painter, QRectF(0, 0, width(), height()), m_segments);
}

} // namespace quillmark
