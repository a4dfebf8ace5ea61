#pragma once

#include "App/Shared/Painted/CapsuleBar.h"

#include "App/Shared/Painted/PaintedItem.h"
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * Hosts paintCapsuleBar. A fill shows while its colour is not transparent; the mark shows while
 * markColor is not transparent and spans the item's height, while the bar takes barHeight (the
 * item's height when 0).
 */
class CapsuleBarItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CapsuleBar)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY barChanged FINAL)
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY barChanged FINAL)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY barChanged FINAL)
    Q_PROPERTY(double secondFraction READ secondFraction WRITE setSecondFraction NOTIFY barChanged FINAL)
    Q_PROPERTY(QColor secondFillColor READ secondFillColor WRITE setSecondFillColor NOTIFY barChanged FINAL)
    Q_PROPERTY(QColor markColor READ markColor WRITE setMarkColor NOTIFY barChanged FINAL)
    Q_PROPERTY(double markWidth READ markWidth WRITE setMarkWidth NOTIFY barChanged FINAL)
    Q_PROPERTY(double barHeight READ barHeight WRITE setBarHeight NOTIFY barChanged FINAL)

public:
    explicit CapsuleBarItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color) { change(m_trackColor, color); }
    [[nodiscard]] double fraction() const { return m_fraction; }
    void setFraction(double fraction) { change(m_fraction, fraction); }
    [[nodiscard]] QColor fillColor() const { return m_fillColor; }
    void setFillColor(const QColor &color) { change(m_fillColor, color); }
    [[nodiscard]] double secondFraction() const { return m_secondFraction; }
    void setSecondFraction(double fraction) { change(m_secondFraction, fraction); }
    [[nodiscard]] QColor secondFillColor() const { return m_secondFillColor; }
    void setSecondFillColor(const QColor &color) { change(m_secondFillColor, color); }
    [[nodiscard]] QColor markColor() const { return m_markColor; }
    void setMarkColor(const QColor &color) { change(m_markColor, color); }
    [[nodiscard]] double markWidth() const { return m_markWidth; }
    void setMarkWidth(double width) { change(m_markWidth, width); }
    [[nodiscard]] double barHeight() const { return m_barHeight; }
    void setBarHeight(double height) { change(m_barHeight, height); }

    /** What paint() draws. */
    [[nodiscard]] CapsuleBar bar() const;
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void barChanged();

private:
    template<typename T>
    void change(T &stored, const T &value)
    {
        if (value == stored)
            return;
        stored = value;
        update();
        Q_EMIT barChanged();
    }

    QColor m_trackColor = Qt::transparent;
    double m_fraction = 0;
    QColor m_fillColor = Qt::transparent;
    double m_secondFraction = 0;
    QColor m_secondFillColor = Qt::transparent;
    QColor m_markColor = Qt::transparent;
    double m_markWidth = 1.5;
    double m_barHeight = 0;
};

} // namespace quillmark
