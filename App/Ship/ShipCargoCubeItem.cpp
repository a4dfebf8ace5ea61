#include "App/Ship/ShipCargoCubeItem.h"

#include "App/Ship/ItemPixelRatio.h"
#include "App/Ship/ShipPictureCache.h"

#include <QPainter>
#include <QQuickWindow>

#include <cstring>

namespace quillmark {

ShipCargoCubeItem::ShipCargoCubeItem(QQuickItem *parent)
    : PaintedItem(parent)
{
}

void ShipCargoCubeItem::setQuality(double quality)
{
    // compared as stored bits: a NaN must not count as a change every time
    if (std::memcmp(&quality, &m_look.quality, sizeof quality) == 0)
        return;
    m_look.quality = quality;
    update();
    Q_EMIT qualityChanged();
}

void ShipCargoCubeItem::setLoading(bool loading)
{
    if (loading == m_look.loading)
        return;
    m_look.loading = loading;
    update();
    Q_EMIT loadingChanged();
}

void ShipCargoCubeItem::setHighlighted(bool highlighted)
{
    if (highlighted == m_look.highlighted)
        return;
    m_look.highlighted = highlighted;
    update();
    Q_EMIT highlightedChanged();
}

void ShipCargoCubeItem::paint(QPainter *painter)
{
    painter->drawImage(QPointF(), ShipPictureCache::cube(size(), itemPixelRatio(*this, *painter), m_look));
}

QImage ShipCargoCubeItem::heldPicture(const DeviceArea &area)
{
    const double ratio = window()->effectiveDevicePixelRatio();
    return ShipPictureCache::heldPicture(ShipPictureCache::cube(size(), ratio, m_look), area);
}

} // namespace quillmark
