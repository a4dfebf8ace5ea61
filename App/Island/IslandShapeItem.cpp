#include "App/Island/IslandShapeItem.h"

#include "App/Island/IslandShape.h"
#include "App/Shared/Theme/Palette.h"

#include <QPainter>

namespace quillmark {

IslandShapeItem::IslandShapeItem(QQuickItem *parent)
    : PaintedItem(parent)
    , m_color(Palette::islandFill)
{
    setAntialiasing(true);
}

void IslandShapeItem::setCornerRadius(double radius)
{
    if (radius == m_cornerRadius)
        return;
    m_cornerRadius = radius;
    update();
    Q_EMIT cornerRadiusChanged();
}

void IslandShapeItem::setEar(double ear)
{
    if (ear == m_ear)
        return;
    m_ear = ear;
    update();
    Q_EMIT earChanged();
}

void IslandShapeItem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void IslandShapeItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(IslandShape::outline(QRectF(0, 0, width(), height()), m_cornerRadius, m_ear), m_color);
}

} // namespace quillmark
