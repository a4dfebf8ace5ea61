#pragma once

#include "App/Shared/Painted/PaintedItem.h"

namespace quillmark {

/** Hosts the hull: the 400 × 162 picture stretched to the item, painted at its on-screen size. */
class ShipHullItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ShipHullItem(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

protected:
    [[nodiscard]] QImage heldPicture(const DeviceArea &area) override;
};

} // namespace quillmark
