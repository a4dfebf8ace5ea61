#pragma once

#include <QQuickPaintedItem>
#include <QString>

namespace quillmark {

class AppCatalog;

/**
 * An installed app's own icon, stretched to the item, with no tile behind it (AppIcon); draws
 * nothing when the catalog has no icon for the ID, which `hasIcon` tells, so a view can show its
 * own stand-in instead. Hidden from accessibility.
 */
class AppIconItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AppIcon)
    Q_PROPERTY(QString bundleId READ bundleId WRITE setBundleId NOTIFY bundleIdChanged FINAL)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY bundleIdChanged FINAL)

public:
    explicit AppIconItem(QQuickItem *parent = nullptr);

    /** The process's catalog, set once by the composition root (it outlives every icon). Without
        it no app has an icon. */
    static void setCatalog(AppCatalog *catalog);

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
