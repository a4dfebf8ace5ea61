#include "App/Shared/Painted/CapsuleBarItem.h"

namespace quillmark {

CapsuleBarItem::CapsuleBarItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
}

CapsuleBar CapsuleBarItem::bar() const
{
    const auto fill = [](double fraction, const QColor &color) {
        return color.alpha() > 0 ? std::optional(CapsuleBarFill{fraction, color}) : std::nullopt;
    };
    return {m_trackColor, fill(m_fraction, m_fillColor), fill(m_secondFraction, m_secondFillColor),
            m_markColor.alpha() > 0 ? std::optional(CapsuleBarMark{m_markWidth, m_markColor}) : std::nullopt,
            m_barHeight};
}

void CapsuleBarItem::paint(QPainter *painter)
{
    paintCapsuleBar(*painter, QRectF(0, 0, width(), height()), bar());
}

} // namespace quillmark
