#include "App/Dashboard/Cards/IsoCubeItem.h"

#include "App/Dashboard/Cards/IsoCube.h"

namespace quillmark {

IsoCubeItem::IsoCubeItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
}

void IsoCubeItem::setIsToday(bool isToday)
{
    if (isToday == m_isToday)
        return;
    m_isToday = isToday;
    update();
    Q_EMIT isTodayChanged();
}

void IsoCubeItem::paint(QPainter *painter)
{
    paintIsoCube(*painter, width(), m_isToday);
}

} // namespace quillmark
