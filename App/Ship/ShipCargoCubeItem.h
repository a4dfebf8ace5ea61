#pragma once

#include "App/Ship/ShipCargoCube.h"

#include "App/Shared/Painted/PaintedItem.h"

namespace quillmark {

/** Hosts one cargo cube, stretched to the item (22 × 24 on deck, 25 × 29 in the day list). */
class ShipCargoCubeItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double quality READ quality WRITE setQuality NOTIFY qualityChanged FINAL)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(bool highlighted READ highlighted WRITE setHighlighted NOTIFY highlightedChanged FINAL)

public:
    explicit ShipCargoCubeItem(QQuickItem *parent = nullptr);

    [[nodiscard]] double quality() const { return m_look.quality; }
    [[nodiscard]] bool loading() const { return m_look.loading; }
    [[nodiscard]] bool highlighted() const { return m_look.highlighted; }
    void setQuality(double quality);
    void setLoading(bool loading);
    void setHighlighted(bool highlighted);

    void paint(QPainter *painter) override;

protected:
    [[nodiscard]] QImage heldPicture(const DeviceArea &area) override;

Q_SIGNALS:
    void qualityChanged();
    void loadingChanged();
    void highlightedChanged();

private:
    CargoCubeLook m_look;
};

} // namespace quillmark
