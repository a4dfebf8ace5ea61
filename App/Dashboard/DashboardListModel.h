#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/**
 * One list of a dashboard for QML: rows of values, one per role, in the order of the role names
 * given at construction (roles start at Qt::UserRole). Replacing the rows with equal ones changes
 * nothing, rows of an equal count change in place, so scroll positions and delegates' own state
 * survive a reload; a change of count inserts or removes rows at the end, never resets the list.
 */
class DashboardListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The dashboard presenter creates its lists")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

public:
    /** The values of one row, in role order. */
    using Row = QVariantList;

    explicit DashboardListModel(QList<QByteArray> roleNames, QObject *parent = nullptr);

    /** Shows `rows`; returns whether anything changed. Each row must hold one value per role. */
    bool setRows(QList<Row> rows);
    [[nodiscard]] const QList<Row> &rows() const { return m_rows; }
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    /** The role's value in `row`; invalid for an unknown role or row. */
    [[nodiscard]] QVariant value(int row, const QByteArray &role) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<QByteArray> m_roleNames;
    QList<Row> m_rows;
};

} // namespace quillmark
