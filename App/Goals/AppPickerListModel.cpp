#include "App/Goals/AppPickerListModel.h"

#include "App/Goals/GoalInput.h"

namespace quillmark {

AppPickerListModel::AppPickerListModel(AppLister listApps, QObject *parent)
    : QAbstractListModel(parent)
    , m_listApps(std::move(listApps))
{
}

int AppPickerListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_listed.size());
}

QVariant AppPickerListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const InstalledApp &app = m_listed[index.row()];
    switch (role) {
    case AppIdRole:
        return app.bundleId;
    case NameRole:
        return app.name;
    case IsSelectedRole:
        return app.bundleId == m_selected;
    case IsAddedRole:
        return m_added.contains(app.bundleId);
    default:
        return {};
    }
}

QHash<int, QByteArray> AppPickerListModel::roleNames() const
{
    return {{AppIdRole, "appId"}, {NameRole, "name"}, {IsSelectedRole, "isSelected"}, {IsAddedRole, "isAdded"}};
}

void AppPickerListModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    refilter();
    Q_EMIT searchChanged();
}

void AppPickerListModel::setAdded(const QSet<QString> &bundleIds)
{
    beginResetModel();
    m_added = bundleIds;
    endResetModel();
}

void AppPickerListModel::load()
{
    m_apps = m_listApps ? m_listApps() : QList<InstalledApp>();
    refilter();
}

void AppPickerListModel::refilter()
{
    beginResetModel();
    m_listed = GoalInput::filteredApps(m_apps, m_search);
    endResetModel();
}

void AppPickerListModel::select(int row)
{
    if (row < 0 || row >= m_listed.size() || m_listed[row].bundleId == m_selected
        || m_added.contains(m_listed[row].bundleId))
        return;
    m_selected = m_listed[row].bundleId;
    Q_EMIT dataChanged(index(0), index(int(m_listed.size()) - 1), {IsSelectedRole});
    Q_EMIT selectedAppIdChanged();
}

} // namespace quillmark
