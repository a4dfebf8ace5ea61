#pragma once

#include "App/Dashboard/DonutChart.h"

#include "App/Shared/Painted/PaintedItem.h"
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** Hosts paintDonut. `slices` holds maps of "seconds" and "color", in drawing order. */
class DonutChartItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DonutChart)
    Q_PROPERTY(QVariantList slices READ slices WRITE setSlices NOTIFY slicesChanged FINAL)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged FINAL)

public:
    explicit DonutChartItem(QQuickItem *parent = nullptr);

    [[nodiscard]] const QVariantList &slices() const { return m_slices; }
    void setSlices(const QVariantList &slices);
    [[nodiscard]] double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);

    /** What paint() draws. */
    [[nodiscard]] std::vector<DonutSlice> donutSlices() const;
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void slicesChanged();
    void lineWidthChanged();

private:
    QVariantList m_slices;
    double m_lineWidth = 10;
};

} // namespace quillmark
