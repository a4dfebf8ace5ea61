#include "App/Shared/Painted/TimelineStripItem.h"

#include "App/Shared/Painted/TimelineStrip.h"

namespace quillmark {

void TimelineStripItem::paint(QPainter *painter)
{
    paintTimelineStrip(*painter, QRectF(0, 0, width(), height()), segments());
}

} // namespace quillmark
