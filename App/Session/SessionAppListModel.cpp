#include "App/Session/SessionAppListModel.h"

#include "App/Shared/DurationFormat.h"

namespace quillmark {

SessionAppListModel::SessionAppListModel(std::vector<SessionAppRow> rows, QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(std::move(rows))
{
}

int SessionAppListModel::listedCount(bool showingAll) const
{
    const int count = int(m_rows.size());
    return showingAll || count <= SessionAppRows::collapsedCount ? count : SessionAppRows::collapsedCount;
}

int SessionAppListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : listedCount(m_showingAll);
}

QVariant SessionAppListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SessionAppRow &row = m_rows[size_t(index.row())];
    switch (role) {
    case LabelRole:
        return row.label;
    case DetailTextRole:
        return row.detailText();
    case TotalTextRole:
        return formatCompactDuration(row.total());
    case FocusedFractionRole:
        return row.focusedFraction();
    case HoverTextRole:
        return row.hoverText();
    case BundleIdRole:
        return row.bundleId.value_or(QString());
    case HostRole:
        return row.host.value_or(QString());
    case ShowsDividerRole:
        return index.row() > 0;
    default:
        return {};
    }
}

QHash<int, QByteArray> SessionAppListModel::roleNames() const
{
    return {
        {LabelRole, "label"},
        {DetailTextRole, "detailText"},
        {TotalTextRole, "totalText"},
        {FocusedFractionRole, "focusedFraction"},
        {HoverTextRole, "hoverText"},
        {BundleIdRole, "bundleId"},
        {HostRole, "host"},
        {ShowsDividerRole, "showsDivider"},
    };
}

void SessionAppListModel::setShowingAll(bool showingAll)
{
    if (showingAll == m_showingAll)
        return;
    const int before = listedCount(m_showingAll);
    const int after = listedCount(showingAll);
    if (after > before)
        beginInsertRows({}, before, after - 1);
    else if (after < before)
        beginRemoveRows({}, after, before - 1);
    m_showingAll = showingAll;
    if (after > before)
        endInsertRows();
    else if (after < before)
        endRemoveRows();
    Q_EMIT showingAllChanged();
}

QString SessionAppListModel::countText() const
{
    return tr("%1 used").arg(m_rows.size());
}

QString SessionAppListModel::toggleText() const
{
    return SessionAppRows::toggleText(qsizetype(m_rows.size()), m_showingAll).value_or(QString());
}

} // namespace quillmark
