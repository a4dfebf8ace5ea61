#include "App/Shared/Icons/SymbolIconItem.h"

#include "App/Shared/Icons/Symbols.h"
#include "App/Shared/Painted/HeldPictures.h"

#include <QPainter>

namespace quillmark {

SymbolIconItem::SymbolIconItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
}

void SymbolIconItem::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    update();
    Q_EMIT nameChanged();
}

void SymbolIconItem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void SymbolIconItem::paint(QPainter *painter)
{
    Symbols::paint(*painter, QRectF(0, 0, width(), height()), m_name, m_color);
}

QImage SymbolIconItem::heldPicture(const DeviceArea &area)
{
    const QString drawing = QStringLiteral("symbol %1 %2").arg(m_name).arg(quint64(m_color.rgba64()));
    return HeldPictures::picture(drawing, size(), area, [this](QPainter &painter) { paint(&painter); });
}

} // namespace quillmark
