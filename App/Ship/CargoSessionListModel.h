#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** One finished session as the cargo card shows it: a cube on deck or a row of the day list. */
struct CargoSessionRow
{
    QString sessionId;
    QString title; // the display title, one line
    QString startTime; // the locale's short time
    QString coins; // "42 coins"
    double quality = 0;
    QString summary; // the cargo summary: tooltip, footer and accessible name
    QPointF slotOrigin; // the cube's top-left corner on deck, design points
    bool hovered = false;

    bool operator==(const CargoSessionRow &) const = default;
};

/** The sessions of the cargo card, by role name for QML delegates. A new list of the same ids
    changes rows in place, so delegates (and a hovered cube's lift) keep their identity. */
class CargoSessionListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The daily cargo view model fills it")

public:
    enum Role { SessionId = Qt::UserRole, Title, StartTime, Coins, Quality, Summary, SlotX, SlotY, Hovered };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<CargoSessionRow> &rows() const { return m_rows; }
    void setRows(const QList<CargoSessionRow> &rows);

private:
    QList<CargoSessionRow> m_rows;
};

} // namespace quillmark
