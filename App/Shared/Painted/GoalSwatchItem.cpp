#include "App/Shared/Painted/GoalSwatchItem.h"

#include "App/Shared/Painted/GoalSwatch.h"
#include "App/Shared/Theme/Palette.h"

namespace quillmark {

GoalSwatchItem::GoalSwatchItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
}

void GoalSwatchItem::setColorHex(const QString &colorHex)
{
    if (colorHex == m_colorHex)
        return;
    m_colorHex = colorHex;
    update();
    Q_EMIT colorHexChanged();
}

void GoalSwatchItem::setSymbol(const QString &symbol)
{
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    update();
    Q_EMIT symbolChanged();
}

void GoalSwatchItem::paint(QPainter *painter)
{
    paintGoalSwatch(*painter, QRectF(0, 0, width(), height()), colorFromHex(m_colorHex), m_symbol);
}

} // namespace quillmark
