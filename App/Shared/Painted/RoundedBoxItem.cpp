#include "App/Shared/Painted/RoundedBoxItem.h"

#include <QPainterPath>

#include <algorithm>

namespace quillmark {

namespace {

template <typename T, typename Signal>
void store(RoundedBoxItem &item, T &field, const T &value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    item.update();
    Q_EMIT(item.*changed)();
}

QPainterPath roundedPath(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    const qreal kept = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, kept, kept);
    return path;
}

} // namespace

RoundedBoxItem::RoundedBoxItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundedBoxItem::setColor(const QColor &color) { store(*this, m_color, color, &RoundedBoxItem::colorChanged); }
void RoundedBoxItem::setRadius(qreal radius) { store(*this, m_radius, radius, &RoundedBoxItem::radiusChanged); }
void RoundedBoxItem::setBorderColor(const QColor &color)
{
    store(*this, m_borderColor, color, &RoundedBoxItem::borderColorChanged);
}
void RoundedBoxItem::setBorderWidth(qreal width)
{
    store(*this, m_borderWidth, width, &RoundedBoxItem::borderWidthChanged);
}

void RoundedBoxItem::paint(QPainter *painter)
{
    paintRoundedBox(*painter, QRectF(0, 0, width(), height()), m_color, m_radius, m_borderColor, m_borderWidth);
}

void paintRoundedBox(QPainter &painter, const QRectF &rect, const QColor &fill, qreal radius, const QColor &border,
                     qreal borderWidth)
{
    const QPainterPath outer = roundedPath(rect, radius);
    const qreal band = std::clamp(borderWidth, 0.0, std::min(rect.width(), rect.height()) / 2);
    if (band <= 0) {
        painter.fillPath(outer, fill);
        return;
    }
    const QRectF innerRect = rect.adjusted(band, band, -band, -band);
    const QPainterPath inner = roundedPath(innerRect, radius - band);
    // an opaque fill goes over the whole border shape, so that no edge between them is drawn twice
    painter.fillPath(fill.alpha() == 255 ? outer : outer.subtracted(inner), border);
    painter.fillPath(inner, fill);
}

} // namespace quillmark
