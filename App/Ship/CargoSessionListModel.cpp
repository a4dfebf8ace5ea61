#include "App/Ship/CargoSessionListModel.h"

#include <algorithm>

namespace quillmark {

int CargoSessionListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CargoSessionListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CargoSessionRow &row = m_rows.at(index.row());
    switch (role) {
    case SessionId: return row.sessionId;
    case Title: return row.title;
    case StartTime: return row.startTime;
    case Coins: return row.coins;
    case Quality: return row.quality;
    case Summary: return row.summary;
    case SlotX: return row.slotOrigin.x();
    case SlotY: return row.slotOrigin.y();
    case Hovered: return row.hovered;
    default: return {};
    }
}

QHash<int, QByteArray> CargoSessionListModel::roleNames() const
{
    return {{SessionId, "sessionId"}, {Title, "title"}, {StartTime, "startTime"}, {Coins, "coins"},
            {Quality, "quality"}, {Summary, "summary"}, {SlotX, "slotX"}, {SlotY, "slotY"}, {Hovered, "hovered"}};
}

void CargoSessionListModel::setRows(const QList<CargoSessionRow> &rows)
{
    if (rows == m_rows)
        return;
    const bool sameIds = std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(), m_rows.cend(),
                                    [](const auto &a, const auto &b) { return a.sessionId == b.sessionId; });
    if (!sameIds) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        return;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i] == m_rows[i])
            continue;
        m_rows[i] = rows[i];
        Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
}

} // namespace quillmark
