#pragma once

#include "App/Shared/Painted/PaintedItem.h"
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** Hosts paintIsoCube: the cube is as wide as the item (its height should be 1.08 × its width). */
class IsoCubeItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(IsoCube)
    Q_PROPERTY(bool isToday READ isToday WRITE setIsToday NOTIFY isTodayChanged FINAL)

public:
    explicit IsoCubeItem(QQuickItem *parent = nullptr);

    [[nodiscard]] bool isToday() const { return m_isToday; }
    void setIsToday(bool isToday);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void isTodayChanged();

private:
    bool m_isToday = false;
};

} // namespace quillmark
