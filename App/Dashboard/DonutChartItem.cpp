#include "App/Dashboard/DonutChartItem.h"

#include "App/Shared/Theme/Palette.h"

#include <QPainter>

namespace quillmark {

DonutChartItem::DonutChartItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
}

void DonutChartItem::setSlices(const QVariantList &slices)
{
    if (slices == m_slices)
        return;
    m_slices = slices;
    update();
    Q_EMIT slicesChanged();
}

void DonutChartItem::setLineWidth(double width)
{
    if (width == m_lineWidth)
        return;
    m_lineWidth = width;
    update();
    Q_EMIT lineWidthChanged();
}

std::vector<DonutSlice> DonutChartItem::donutSlices() const
{
    std::vector<DonutSlice> slices;
    slices.reserve(m_slices.size());
    for (const QVariant &entry : m_slices) {
        const QVariantMap map = entry.toMap();
        slices.push_back({map.value(QStringLiteral("seconds")).toDouble(),
                          map.value(QStringLiteral("color")).value<QColor>()});
    }
    return slices;
}

void DonutChartItem::paint(QPainter *painter)
{
    paintDonut(*painter, boundingRect(), donutSlices(), m_lineWidth, Palette::stroke);
}

} // namespace quillmark
