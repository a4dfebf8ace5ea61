#include "App/Planner/PlannerAppIconItem.h"

#include "App/Shared/AppCatalog.h"
#include "App/Shared/Symbols.h"

#include <QPainter>

namespace quillmark {

namespace {

AppCatalog *s_catalog = nullptr;

} // namespace

PlannerAppIconItem::PlannerAppIconItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void PlannerAppIconItem::setCatalog(AppCatalog *catalog)
{
    s_catalog = catalog;
}

void PlannerAppIconItem::setBundleId(const QString &bundleId)
{
    if (bundleId == m_bundleId)
        return;
    m_bundleId = bundleId;
    update();
    Q_EMIT bundleIdChanged();
}

void PlannerAppIconItem::setFallbackSymbol(const QString &symbol)
{
    if (symbol == m_fallbackSymbol)
        return;
    m_fallbackSymbol = symbol;
    update();
    Q_EMIT fallbackSymbolChanged();
}

void PlannerAppIconItem::setSymbolColor(const QColor &color)
{
    if (color == m_symbolColor)
        return;
    m_symbolColor = color;
    update();
    Q_EMIT symbolColorChanged();
}

bool PlannerAppIconItem::showsAppIcon() const
{
    return s_catalog && !m_bundleId.isEmpty() && s_catalog->icon(m_bundleId).has_value();
}

void PlannerAppIconItem::paint(QPainter *painter)
{
    const QRectF bounds(0, 0, width(), height());
    if (s_catalog && !m_bundleId.isEmpty()) {
        if (const std::optional<QIcon> icon = s_catalog->icon(m_bundleId)) {
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            icon->paint(painter, bounds.toAlignedRect());
            return;
        }
    }
    Symbols::paint(*painter, bounds, m_fallbackSymbol, m_symbolColor);
}

} // namespace quillmark
