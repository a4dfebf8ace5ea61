#include "App/Ship/ShipForegroundItem.h"

#include "App/Ship/ItemPixelRatio.h"
#include "App/Ship/ShipPictureCache.h"

#include <QPainter>

namespace quillmark {

ShipForegroundItem::ShipForegroundItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setAcceptTouchEvents(false);
}

void ShipForegroundItem::paint(QPainter *painter)
{
    painter->drawImage(QPointF(), ShipPictureCache::foreground(size(), itemPixelRatio(*this, *painter)));
}

} // namespace quillmark
