#include "App/Ship/ShipForegroundItem.h"

#include "App/Ship/ShipPictureCache.h"

#include <QPainter>

namespace quillmark {

ShipForegroundItem::ShipForegroundItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setAcceptTouchEvents(false);
}

void ShipForegroundItem::paint(QPainter *painter)
{
    painter->drawImage(QPointF(), ShipPictureCache::foreground(size(), painter->device()->devicePixelRatio()));
}

} // namespace quillmark
