#include "App/Dashboard/DashboardListModel.h"

#include <algorithm>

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
    // shared rows change in place and only the tail is inserted or removed: a reset would remake
    // every delegate and lose what the view keeps of them
    const qsizetype shared = std::min(rows.size(), m_rows.size());
    for (qsizetype i = 0; i < shared; ++i) {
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
    if (rows.size() == m_rows.size())
        return true;
    if (rows.size() > m_rows.size()) {
        beginInsertRows({}, int(shared), int(rows.size() - 1));
        m_rows.append(rows.mid(shared));
        endInsertRows();
    } else {
        beginRemoveRows({}, int(shared), int(m_rows.size() - 1));
        m_rows.resize(shared);
        endRemoveRows();
    }
    Q_EMIT countChanged();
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
