#include "App/Dashboard/DashboardListModel.h"

namespace quillmark {

DashboardListModel::DashboardListModel(QList<QByteArray> roleNames, QObject *parent)
    : QAbstractListModel(parent)
    , m_roleNames(std::move(roleNames))
{
}

bool DashboardListModel::setRows(QList<Row> rows)
{
    for (const Row &row : rows)
        Q_ASSERT(row.size() == m_roleNames.size());
    if (rows == m_rows)
        return false;
    if (rows.size() != m_rows.size()) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        Q_EMIT countChanged();
        return true;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i] == m_rows[i])
            continue;
        QList<int> changed;
        for (qsizetype r = 0; r < rows[i].size(); ++r)
            if (rows[i][r] != m_rows[i][r])
                changed.append(Qt::UserRole + int(r));
        m_rows[i] = std::move(rows[i]);
        const QModelIndex at = index(int(i));
        Q_EMIT dataChanged(at, at, changed);
    }
    return true;
}

QVariant DashboardListModel::value(int row, const QByteArray &role) const
{
    const qsizetype column = m_roleNames.indexOf(role);
    if (row < 0 || row >= m_rows.size() || column < 0)
        return {};
    return m_rows[row][column];
}

int DashboardListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DashboardListModel::data(const QModelIndex &index, int role) const
{
    const int column = role - Qt::UserRole;
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || column < 0
        || column >= m_roleNames.size())
        return {};
    return m_rows[index.row()][column];
}

QHash<int, QByteArray> DashboardListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (qsizetype i = 0; i < m_roleNames.size(); ++i)
        names.insert(Qt::UserRole + int(i), m_roleNames[i]);
    return names;
}

} // namespace quillmark
