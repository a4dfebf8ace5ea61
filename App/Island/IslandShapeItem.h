#pragma once

#include "App/Island/IslandShape.h"
#include "App/Shared/Painted/PaintedItem.h"

#include <QColor>

namespace quillmark {

/** The island's outline (IslandShape) filled in one colour, black unless told otherwise, with the
    island's own ear unless given a smaller one. */
class IslandShapeItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandShape)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged FINAL)
    Q_PROPERTY(double ear READ ear WRITE setEar NOTIFY earChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

public:
    explicit IslandShapeItem(QQuickItem *parent = nullptr);

    [[nodiscard]] double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    [[nodiscard]] double ear() const { return m_ear; }
    void setEar(double ear);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void cornerRadiusChanged();
    void earChanged();
    void colorChanged();

private:
    double m_cornerRadius = 12;
    double m_ear = IslandShape::ear;
    QColor m_color;
};

} // namespace quillmark
