#pragma once

#include <QColor>
#include <QList>
#include "App/Shared/Painted/PaintedItem.h"
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** Hosts paintSparkline over the whole item. */
class SparklineItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Sparkline)
    Q_PROPERTY(QList<double> values READ values WRITE setValues NOTIFY valuesChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

public:
    explicit SparklineItem(QQuickItem *parent = nullptr);

    [[nodiscard]] const QList<double> &values() const { return m_values; }
    void setValues(const QList<double> &values);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void valuesChanged();
    void colorChanged();

private:
    QList<double> m_values;
    QColor m_color;
};

} // namespace quillmark
