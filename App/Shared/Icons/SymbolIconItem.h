#pragma once

#include <QColor>
#include "App/Shared/Painted/PaintedItem.h"
#include <QString>

namespace quillmark {

/** A bundled symbol (Symbols) drawn in one colour, fitted into the item. */
class SymbolIconItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SymbolIcon)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

public:
    explicit SymbolIconItem(QQuickItem *parent = nullptr);

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &name);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void nameChanged();
    void colorChanged();

protected:
    /** The symbol's picture in its colour and size, kept for every window (HeldPictures). */
    [[nodiscard]] QImage heldPicture(const DeviceArea &area) override;

private:
    QString m_name;
    QColor m_color = Qt::white;
};

} // namespace quillmark
