#pragma once

#include "App/Shared/Painted/PaintedItem.h"
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** Hosts paintQualityRing: the ring fills the item. */
class QualityRingItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QualityRing)
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY fractionChanged FINAL)

public:
    explicit QualityRingItem(QQuickItem *parent = nullptr);

    [[nodiscard]] double fraction() const { return m_fraction; }
    void setFraction(double fraction);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void fractionChanged();

private:
    double m_fraction = 0;
};

} // namespace quillmark
