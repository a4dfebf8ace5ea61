#include "App/Onboarding/OnboardingSiteMarkItem.h"

#include "App/Onboarding/OnboardingSiteMark.h"

namespace quillmark {

OnboardingSiteMarkItem::OnboardingSiteMarkItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
}

void OnboardingSiteMarkItem::setMark(const QString &mark)
{
    if (mark == m_mark)
        return;
    m_mark = mark;
    update();
    Q_EMIT markChanged();
}

void OnboardingSiteMarkItem::paint(QPainter *painter)
{
    if (const std::optional<OnboardingSiteMark> mark = parseOnboardingSiteMark(m_mark))
        paintOnboardingSiteMark(*painter, QRectF(0, 0, width(), height()), *mark);
}

} // namespace quillmark
