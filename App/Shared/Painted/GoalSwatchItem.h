#pragma once

#include "App/Shared/Painted/PaintedItem.h"
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** Hosts paintGoalSwatch for a goal's stored colour text (colorFromHex) and symbol name. */
class GoalSwatchItem : public quillmark::PaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GoalSwatch)
    Q_PROPERTY(QString colorHex READ colorHex WRITE setColorHex NOTIFY colorHexChanged FINAL)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged FINAL)

public:
    explicit GoalSwatchItem(QQuickItem *parent = nullptr);

    [[nodiscard]] const QString &colorHex() const { return m_colorHex; }
    void setColorHex(const QString &colorHex);
    [[nodiscard]] const QString &symbol() const { return m_symbol; }
    void setSymbol(const QString &symbol);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorHexChanged();
    void symbolChanged();

private:
    QString m_colorHex;
    QString m_symbol;
};

} // namespace quillmark
