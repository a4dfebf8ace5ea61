#include "App/Goals/WorkTargetListModel.h"

#include "App/Goals/GoalWrite.h"
#include "App/Shell/Models/FocusModel.h"
#include "FocusKit/Facade/AppDatabase.h"

namespace quillmark {

WorkTargetListModel::WorkTargetListModel(FocusModel &focus, QString goalId, WorkTargetText::AppNameLookup appName,
                                         QObject *parent)
    : QAbstractListModel(parent)
    , m_focus(focus)
    , m_goalId(std::move(goalId))
    , m_appName(std::move(appName))
{
    reload();
    connect(&m_focus, &FocusModel::targetsChanged, this, &WorkTargetListModel::reload);
}

void WorkTargetListModel::reload()
{
    const auto found = m_focus.targets().find(m_goalId);
    std::vector<focuskit::WorkTarget> targets = found == m_focus.targets().end() ? std::vector<focuskit::WorkTarget>()
                                                                                 : found->second;
    if (targets == m_targets)
        return;
    const bool wasEmpty = m_targets.empty();
    beginResetModel();
    m_targets = std::move(targets);
    endResetModel();
    if (wasEmpty != m_targets.empty())
        Q_EMIT countChanged();
}

int WorkTargetListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_targets.size());
}

QVariant WorkTargetListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const focuskit::WorkTarget &target = m_targets[size_t(index.row())];
    switch (role) {
    case NameRole:
        return WorkTargetText::displayName(target, m_appName).value_or(tr("Unknown"));
    case MonogramRole:
        return WorkTargetText::monogram(WorkTargetText::displayName(target, m_appName));
    case CaptionRole:
        return WorkTargetText::kindCaption(target.kind);
    case AppIdRole:
        // websites always get the monogram; an app may have an installed icon
        return target.kind == focuskit::TargetKind::app ? target.bundleId.value_or(QString()) : QString();
    case ShowsDividerRole:
        return index.row() + 1 < int(m_targets.size());
    default:
        return {};
    }
}

QHash<int, QByteArray> WorkTargetListModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {MonogramRole, "monogram"},
        {CaptionRole, "caption"},
        {AppIdRole, "appId"},
        {ShowsDividerRole, "showsDivider"},
    };
}

void WorkTargetListModel::remove(int row)
{
    if (row < 0 || row >= int(m_targets.size()))
        return;
    const QString id = m_targets[size_t(row)].id;
    writeThenRefresh(m_focus, StorageAction::removeWorkTarget, [&id](focuskit::AppDatabase &database) { database.deleteWorkTarget(id); });
}

} // namespace quillmark
