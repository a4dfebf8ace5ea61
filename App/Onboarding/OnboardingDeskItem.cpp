#include "App/Onboarding/OnboardingDeskItem.h"

#include "App/Onboarding/OnboardingDesk.h"

namespace quillmark {

OnboardingDeskItem::OnboardingDeskItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
}

void OnboardingDeskItem::paint(QPainter *painter)
{
    paintOnboardingDesk(*painter, QRectF(0, 0, width(), height()));
}

} // namespace quillmark
