#include "App/Shared/Icons/AppIconItem.h"

#include "App/Shared/Models/AppCatalog.h"
#include "App/Shared/Icons/IconSources.h"

#include <QPainter>
#include <QQuickWindow>

namespace quillmark {

AppIconItem::AppIconItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
}

void AppIconItem::setBundleId(const QString &bundleId)
{
    if (bundleId == m_bundleId)
        return;
    m_bundleId = bundleId;
    update();
    Q_EMIT bundleIdChanged();
}

bool AppIconItem::hasIcon() const
{
    AppCatalog *catalog = IconSources::catalogFor(*this);
    return catalog && !m_bundleId.isEmpty() && catalog->icon(m_bundleId).has_value();
}

void AppIconItem::paint(QPainter *painter)
{
    AppCatalog *catalog = IconSources::catalogFor(*this);
    if (!catalog || m_bundleId.isEmpty())
        return;
    const std::optional<QIcon> icon = catalog->icon(m_bundleId);
    if (!icon)
        return;
    // Stretched, not fitted: the row gives the icon a square, and a theme icon may come in another shape.
    const QRectF bounds(0, 0, width(), height());
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QPixmap pixmap = icon->pixmap(bounds.size().toSize().expandedTo(QSize(1, 1)), ratio);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(bounds, pixmap, QRectF(pixmap.rect()));
}

} // namespace quillmark
