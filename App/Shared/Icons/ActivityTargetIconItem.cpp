#include "App/Shared/Icons/ActivityTargetIconItem.h"

#include "App/Shared/Models/AppCatalog.h"
#include "App/Shared/Icons/IconSources.h"
#include "App/Shared/Text/WebsiteHost.h"
#include "App/Shared/Icons/WebsiteIconLoader.h"
#include "App/Shared/Painted/HeldPictures.h"

#include <QIcon>
#include <QPainter>
#include <QQuickWindow>

namespace quillmark {

ActivityTargetIconItem::ActivityTargetIconItem(QQuickItem *parent)
    : PaintedItem(parent)
{
    setAntialiasing(true);
}

void ActivityTargetIconItem::setBundleId(const QString &bundleId)
{
    if (bundleId == m_bundleId)
        return;
    m_bundleId = bundleId;
    update();
    Q_EMIT bundleIdChanged();
}

void ActivityTargetIconItem::setHost(const QString &host)
{
    if (host == m_host)
        return;
    m_host = host;
    loadWebsiteImage();
    update();
    Q_EMIT hostChanged();
}

void ActivityTargetIconItem::setIsIdle(bool idle)
{
    if (idle == m_isIdle)
        return;
    m_isIdle = idle;
    update();
    Q_EMIT isIdleChanged();
}

bool ActivityTargetIconItem::hasAppIcon() const
{
    AppCatalog *catalog = IconSources::catalogFor(*this);
    return !m_bundleId.isEmpty() && catalog && catalog->icon(m_bundleId).has_value();
}

void ActivityTargetIconItem::loadWebsiteImage()
{
    m_websiteImage = QImage();
    m_websiteKey = websiteIconHost(m_host.isEmpty() ? std::nullopt : std::optional<QString>(m_host));
    WebsiteIconLoader *loader = IconSources::loaderFor(*this);
    if (!m_websiteKey || !loader)
        return;
    const QString key = *m_websiteKey;
    // `this` as context: an answer after the icon is gone is dropped, the load goes on for others
    loader->icon(key, this, [this, key](const std::optional<QImage> &image) {
        if (m_websiteKey != key)
            return;
        m_websiteImage = image.value_or(QImage());
        update();
    });
}

std::optional<QIcon> ActivityTargetIconItem::appIcon() const
{
    AppCatalog *catalog = IconSources::catalogFor(*this);
    if (m_websiteKey || m_isIdle || m_bundleId.isEmpty() || !catalog)
        return std::nullopt;
    return catalog->icon(m_bundleId);
}

ActivityTargetIcon::Look ActivityTargetIconItem::look(const std::optional<QIcon> &appIcon) const
{
    return ActivityTargetIcon::look(m_websiteKey.has_value(), !m_websiteImage.isNull(), m_isIdle, appIcon.has_value());
}

void ActivityTargetIconItem::paint(QPainter *painter)
{
    const double side = std::min(width(), height());
    const std::optional<QIcon> icon = appIcon();
    const ActivityTargetIcon::Look look = this->look(icon);
    QImage image;
    if (look.face == ActivityTargetIcon::Face::websiteImage) {
        image = m_websiteImage;
    } else if (look.face == ActivityTargetIcon::Face::appIcon) {
        const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
        image = icon->pixmap(QSize(int(side), int(side)), ratio).toImage();
    }
    ActivityTargetIcon::paint(*painter, QRectF(0, 0, width(), height()), look, image);
}

QImage ActivityTargetIconItem::heldPicture(const DeviceArea &area)
{
    const ActivityTargetIcon::Look look = this->look(appIcon());
    if (look.face != ActivityTargetIcon::Face::symbol)
        return {};
    return HeldPictures::picture(QStringLiteral("activity ") + look.symbol, size(), area, [this, look](QPainter &painter) {
        ActivityTargetIcon::paint(painter, QRectF(0, 0, width(), height()), look, QImage());
    });
}

} // namespace quillmark
