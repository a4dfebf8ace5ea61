#include "App/Session/QualityRingItem.h"

#include "App/Session/QualityRing.h"

namespace quillmark {

QualityRingItem::QualityRingItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
}

void QualityRingItem::setFraction(double fraction)
{
    if (fraction == m_fraction)
        return;
    m_fraction = fraction;
    update();
    Q_EMIT fractionChanged();
}

void QualityRingItem::paint(QPainter *painter)
{
    paintQualityRing(*painter, QRectF(0, 0, width(), height()), m_fraction);
}

} // namespace quillmark
