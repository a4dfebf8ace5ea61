#pragma once

#include "App/Shared/Painted/PaintedItem.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** A filled rectangle with rounded corners and an optional border inside its edge, drawn as one
    antialiased shape. A Rectangle with a radius is drawn by Qt's software renderer as corner
    pictures beside a straight fill, and where its corner falls between device pixels (at 125 %)
    a dark line shows between them: a box that can stand anywhere on a scaled screen is this. */
class RoundedBoxItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RoundedBox)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged FINAL)
    Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged FINAL)

public:
    explicit RoundedBoxItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    [[nodiscard]] QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &color);
    [[nodiscard]] qreal borderWidth() const { return m_borderWidth; }
    void setBorderWidth(qreal width);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();
    void borderColorChanged();
    void borderWidthChanged();

private:
    QColor m_color = Qt::white;
    qreal m_radius = 0;
    QColor m_borderColor = Qt::transparent;
    qreal m_borderWidth = 0;
};

/** Paints the box of RoundedBoxItem over `rect`: the border (when wider than 0) as a band inside
    the edge, the fill inside it, the corners' radius kept to half the shorter side. */
void paintRoundedBox(QPainter &painter, const QRectF &rect, const QColor &fill, qreal radius, const QColor &border,
                     qreal borderWidth);

} // namespace quillmark
