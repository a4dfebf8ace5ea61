#include "App/Session/SessionTrackItem.h"

#include "App/Session/SessionTrack.h"

namespace quillmark {

void SessionTrackItem::paint(QPainter *painter)
{
    paintSessionTrack(*painter, QRectF(0, 0, width(), height()), segments());
}

} // namespace quillmark
