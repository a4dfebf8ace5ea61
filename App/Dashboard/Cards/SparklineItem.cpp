#include "App/Dashboard/Cards/SparklineItem.h"

#include "App/Dashboard/Cards/Sparkline.h"
#include "App/Shared/Theme/Palette.h"

namespace quillmark {

SparklineItem::SparklineItem(QQuickItem *parent)
    : PaintedItem(parent)
    , m_color(Palette::green)
{
    setAntialiasing(true);
}

void SparklineItem::setValues(const QList<double> &values)
{
    if (values == m_values)
        return;
    m_values = values;
    update();
    Q_EMIT valuesChanged();
}

void SparklineItem::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void SparklineItem::paint(QPainter *painter)
{
    paintSparkline(*painter, QRectF(0, 0, width(), height()),
                   std::span<const double>(m_values.constData(), size_t(m_values.size())), m_color);
}

} // namespace quillmark
