#pragma once

#include "App/Shared/Icons/ActivityTargetIcon.h"
#include "App/Shared/Painted/PaintedItem.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <optional>

namespace quillmark {

class AppCatalog;
class WebsiteIconLoader;

/**
 * The square icon of one app, website or the idle state (ActivityTargetIcon), as wide as the item.
 * A website's image is asked of the loader when the host changes: the old image is dropped at once
 * and only the answer for the current host is kept; an answer for an earlier host is ignored, and
 * changing the host never cancels a load that other icons share. Hidden from accessibility.
 */
class ActivityTargetIconItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ActivityTargetIcon)
    Q_PROPERTY(QString bundleId READ bundleId WRITE setBundleId NOTIFY bundleIdChanged FINAL)
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY hostChanged FINAL)
    Q_PROPERTY(bool isIdle READ isIdle WRITE setIsIdle NOTIFY isIdleChanged FINAL)
    Q_PROPERTY(bool hasAppIcon READ hasAppIcon NOTIFY bundleIdChanged FINAL)

public:
    explicit ActivityTargetIconItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QString bundleId() const { return m_bundleId; }
    void setBundleId(const QString &bundleId);
    [[nodiscard]] QString host() const { return m_host; }
    void setHost(const QString &host);
    [[nodiscard]] bool isIdle() const { return m_isIdle; }
    void setIsIdle(bool idle);
    /** The catalog has an icon for bundleId (views that show nothing rather than the symbol). */
    [[nodiscard]] bool hasAppIcon() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void bundleIdChanged();
    void hostChanged();
    void isIdleChanged();

protected:
    /** A symbol's face, kept for every window (HeldPictures); none for an image's. */
    [[nodiscard]] QImage heldPicture(const DeviceArea &area) override;

private:
    void loadWebsiteImage();
    /** The catalog's icon for the app, when one shows. */
    [[nodiscard]] std::optional<QIcon> appIcon() const;
    [[nodiscard]] ActivityTargetIcon::Look look(const std::optional<QIcon> &appIcon) const;

    QString m_bundleId;
    QString m_host;
    bool m_isIdle = false;
    std::optional<QString> m_websiteKey;
    QImage m_websiteImage;
};

} // namespace quillmark
