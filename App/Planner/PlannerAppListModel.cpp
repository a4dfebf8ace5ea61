#include "App/Planner/PlannerAppListModel.h"

namespace quillmark {

PlannerAppListModel::PlannerAppListModel(BrowserTest isBrowser, QObject *parent)
    : CountedListModel(parent)
    , m_isBrowser(std::move(isBrowser))
{
}

QList<InstalledApp> PlannerAppListModel::filtered(const QList<InstalledApp> &apps, const QString &search,
                                                  bool selectedOnly, const QSet<QString> &selected)
{
    // Qt has no locale-aware "contains"; case folding is the closest match that needs no ICU here.
    const QString query = search.trimmed().toCaseFolded();
    QList<InstalledApp> result;
    for (const InstalledApp &app : apps) {
        if (selectedOnly && !selected.contains(app.bundleId))
            continue;
        if (!query.isEmpty() && !app.name.toCaseFolded().contains(query))
            continue;
        result.append(app);
    }
    return result;
}

int PlannerAppListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PlannerAppListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const InstalledApp &app = m_rows[index.row()];
    switch (role) {
    case BundleIdRole:
        return app.bundleId;
    case NameRole:
        return app.name;
    case SelectedRole:
        return m_selected.contains(app.bundleId);
    case IsBrowserRole:
        return m_isBrowser && m_isBrowser(app.bundleId);
    default:
        return {};
    }
}

QHash<int, QByteArray> PlannerAppListModel::roleNames() const
{
    return {{BundleIdRole, "bundleId"}, {NameRole, "name"}, {SelectedRole, "selected"}, {IsBrowserRole, "isBrowser"}};
}

void PlannerAppListModel::setApps(const QList<InstalledApp> &apps)
{
    m_apps = apps;
    refilter();
}

void PlannerAppListModel::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    refilter();
}

void PlannerAppListModel::setSelectedOnly(bool selectedOnly)
{
    if (selectedOnly == m_selectedOnly)
        return;
    m_selectedOnly = selectedOnly;
    refilter();
}

void PlannerAppListModel::setSelected(const QSet<QString> &selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    if (m_selectedOnly) {
        refilter();
        return;
    }
    // Only the marks change: keep the rows, and so the list's scroll position.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {SelectedRole});
}

void PlannerAppListModel::refilter()
{
    replaceRows(m_rows, filtered(m_apps, m_search, m_selectedOnly, m_selected));
}

} // namespace quillmark
