#pragma once

#include "App/Shared/Painted/PaintedItem.h"

namespace quillmark {

/** Hosts the bulwark and front waves over the cubes. It takes no mouse or hover events, so the
    pointer reaches the cubes behind the bulwark. */
class ShipForegroundItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ShipForegroundItem(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;

protected:
    [[nodiscard]] QImage heldPicture(const DeviceArea &area) override;
};

} // namespace quillmark
