#include "App/Shared/AppIconItem.h"

#include "App/Shared/AppCatalog.h"

#include <QPainter>
#include <QQuickWindow>

namespace quillmark {

namespace {
AppCatalog *s_catalog = nullptr;
} // namespace

AppIconItem::AppIconItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void AppIconItem::setCatalog(AppCatalog *catalog)
{
    s_catalog = catalog;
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
    return s_catalog && !m_bundleId.isEmpty() && s_catalog->icon(m_bundleId).has_value();
}

void AppIconItem::paint(QPainter *painter)
{
    if (!s_catalog || m_bundleId.isEmpty())
        return;
    const std::optional<QIcon> icon = s_catalog->icon(m_bundleId);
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
