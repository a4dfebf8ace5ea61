#include "App/Ship/ShipHullItem.h"

#include "App/Ship/ItemPixelRatio.h"
#include "App/Ship/ShipPictureCache.h"

#include <QPainter>
#include <QQuickWindow>

namespace quillmark {

ShipHullItem::ShipHullItem(QQuickItem *parent)
    : PaintedItem(parent)
{
}

void ShipHullItem::paint(QPainter *painter)
{
    painter->drawImage(QPointF(), ShipPictureCache::hull(size(), itemPixelRatio(*this, *painter)));
}

QImage ShipHullItem::heldPicture(const DeviceArea &area)
{
    const double ratio = window()->effectiveDevicePixelRatio();
    return ShipPictureCache::heldPicture(ShipPictureCache::hull(size(), ratio), area);
}

} // namespace quillmark
