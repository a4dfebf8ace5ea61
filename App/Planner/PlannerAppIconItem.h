#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>

namespace quillmark {

class AppCatalog;

/**
 * An app's icon filling the item, or, for no ID or an app without an icon, a bundled symbol in
 * one colour ("globe" on chips and badges, "app" in the picker's rows). Hidden from accessibility.
 */
class PlannerAppIconItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PlannerAppIcon)
    Q_PROPERTY(QString bundleId READ bundleId WRITE setBundleId NOTIFY bundleIdChanged FINAL)
    Q_PROPERTY(QString fallbackSymbol READ fallbackSymbol WRITE setFallbackSymbol NOTIFY fallbackSymbolChanged FINAL)
    Q_PROPERTY(QColor symbolColor READ symbolColor WRITE setSymbolColor NOTIFY symbolColorChanged FINAL)
    Q_PROPERTY(bool showsAppIcon READ showsAppIcon NOTIFY bundleIdChanged FINAL)

public:
    explicit PlannerAppIconItem(QQuickItem *parent = nullptr);

    /** The process's catalog, set once by the composition root (it outlives every icon); without
        one, every icon shows its symbol. */
    static void setCatalog(AppCatalog *catalog);

    [[nodiscard]] QString bundleId() const { return m_bundleId; }
    void setBundleId(const QString &bundleId);
    [[nodiscard]] QString fallbackSymbol() const { return m_fallbackSymbol; }
    void setFallbackSymbol(const QString &symbol);
    [[nodiscard]] QColor symbolColor() const { return m_symbolColor; }
    void setSymbolColor(const QColor &color);
    /** Whether the catalog has an icon for the ID. */
    [[nodiscard]] bool showsAppIcon() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void bundleIdChanged();
    void fallbackSymbolChanged();
    void symbolColorChanged();

private:
    QString m_bundleId;
    QString m_fallbackSymbol = QStringLiteral("globe");
    QColor m_symbolColor{156, 163, 175};
};

} // namespace quillmark
