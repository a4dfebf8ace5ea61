#pragma once

#include "App/Shared/Painted/PaintedItem.h"
#include <QString>

namespace quillmark {

/**
 * An installed app's own icon, stretched to the item, with no tile behind it (AppIcon); draws
 * nothing when the catalog has no icon for the ID, which `hasIcon` tells, so a view can show its
 * own stand-in instead. The catalog is its engine's IconSources; without one no app has an icon.
 * Hidden from accessibility.
 */
class AppIconItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AppIcon)
    Q_PROPERTY(QString bundleId READ bundleId WRITE setBundleId NOTIFY bundleIdChanged FINAL)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY bundleIdChanged FINAL)

public:
    explicit AppIconItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QString bundleId() const { return m_bundleId; }
    void setBundleId(const QString &bundleId);
    [[nodiscard]] bool hasIcon() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void bundleIdChanged();

private:
    QString m_bundleId;
};

} // namespace quillmark
