#pragma once

#include "App/Shared/Painted/PaintedItem.h"

namespace quillmark {

/** Hosts paintOnboardingDesk, filling the item. */
class OnboardingDeskItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingDesk)

public:
    explicit OnboardingDeskItem(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;
};

} // namespace quillmark
