#include "App/Ship/ShipHullItem.h"

#include "App/Ship/ItemPixelRatio.h"
#include "App/Ship/ShipPictureCache.h"

#include <QPainter>

namespace quillmark {

ShipHullItem::ShipHullItem(QQuickItem *parent)
    : PaintedItem(parent)
{
}

void ShipHullItem::paint(QPainter *painter)
{
    painter->drawImage(QPointF(), ShipPictureCache::hull(size(), itemPixelRatio(*this, *painter)));
}

} // namespace quillmark
