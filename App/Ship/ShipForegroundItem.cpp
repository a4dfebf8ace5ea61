#include "App/Ship/ShipForegroundItem.h"

#include "App/Ship/ItemPixelRatio.h"
#include "App/Ship/ShipPictureCache.h"

#include <QPainter>
#include <QQuickWindow>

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

QImage ShipForegroundItem::heldPicture(const DeviceArea &area)
{
    const double ratio = window()->effectiveDevicePixelRatio();
    return ShipPictureCache::heldPicture(ShipPictureCache::foreground(size(), ratio), area);
}

} // namespace quillmark
