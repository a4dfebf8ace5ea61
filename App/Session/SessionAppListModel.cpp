#include "App/Session/SessionAppListModel.h"

#include "App/Shared/Text/DurationFormat.h"

namespace quillmark {

SessionAppListModel::SessionAppListModel(std::vector<SessionAppRow> rows, QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(std::move(rows))
{
}

int SessionAppListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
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

QString SessionAppListModel::countText() const
{
    return tr("%1 used").arg(m_rows.size());
}

} // namespace quillmark
