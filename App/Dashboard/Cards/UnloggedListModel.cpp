#include "App/Dashboard/Cards/UnloggedListModel.h"

#include "App/Dashboard/Cards/UnloggedWork.h"
#include "App/Shared/Text/ShownName.h"

#include <QVariantMap>

#include <algorithm>
#include <utility>

namespace quillmark {

UnloggedListModel::UnloggedListModel(QTimeZone zone, QObject *parent)
    : QAbstractListModel(parent)
    , m_zone(std::move(zone))
{
}

int UnloggedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_candidates.size());
}

QVariant UnloggedListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const size_t row = size_t(index.row());
    const auto &candidate = m_candidates[row];
    switch (role) {
    case CandidateIdRole:
        return m_ids[row];
    case TitleRole:
        return UnloggedWork::title(candidate);
    case TimesTextRole:
        return UnloggedWork::timesText(candidate, m_zone);
    case LogItNameRole:
        return UnloggedWork::logItName(candidate, m_zone);
    case DestinationsRole: {
        QVariantList shown;
        const size_t count = std::min(candidate.destinations.size(), size_t(UnloggedWork::shownDestinations));
        for (size_t i = 0; i < count; ++i) {
            const auto &destination = candidate.destinations[i];
            shown.append(QVariantMap{{QStringLiteral("bundleId"), destination.bundleId.value_or(QString())},
                                     {QStringLiteral("host"), destination.host.value_or(QString())},
                                     {QStringLiteral("label"), shownName(destination.label)}});
        }
        return shown;
    }
    case OverflowTextRole:
        return UnloggedWork::overflowText(qsizetype(candidate.destinations.size()));
    case ShowsDividerRole:
        // the last row is the one with the last candidate's id
        return m_ids[row] != m_ids.back();
    case PressedRole:
        return m_pressed.contains(m_ids[row]);
    default:
        return {};
    }
}

QHash<int, QByteArray> UnloggedListModel::roleNames() const
{
    return {
        {CandidateIdRole, "candidateId"},
        {TitleRole, "title"},
        {TimesTextRole, "timesText"},
        {LogItNameRole, "logItName"},
        {DestinationsRole, "destinations"},
        {OverflowTextRole, "overflowText"},
        {ShowsDividerRole, "showsDivider"},
        {PressedRole, "pressed"},
    };
}

void UnloggedListModel::setCandidates(std::vector<focuskit::SuggestedSessions::Candidate> candidates)
{
    if (candidates == m_candidates) {
        const QSet<QString> pressed = std::exchange(m_pressed, {});
        for (const QString &id : pressed) {
            if (const int row = rowOf(id); row >= 0)
                Q_EMIT dataChanged(index(row), index(row), {PressedRole});
        }
        return;
    }
    beginResetModel();
    m_candidates = std::move(candidates);
    m_ids.clear();
    m_ids.reserve(m_candidates.size());
    for (const auto &candidate : m_candidates)
        m_ids.push_back(candidate.id());
    m_pressed.clear();
    endResetModel();
    if (const double width = UnloggedWork::iconColumnWidth(m_candidates); width != m_iconColumnWidth) {
        m_iconColumnWidth = width;
        Q_EMIT iconColumnWidthChanged();
    }
}

void UnloggedListModel::setZone(const QTimeZone &zone)
{
    if (std::exchange(m_zone, zone) != zone && !m_candidates.empty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1), {TimesTextRole, LogItNameRole});
}

void UnloggedListModel::accept(const QString &candidateId)
{
    const int row = rowOf(candidateId);
    if (row < 0 || m_pressed.contains(candidateId))
        return;
    m_pressed.insert(candidateId);
    Q_EMIT dataChanged(index(row), index(row), {PressedRole});
    Q_EMIT acceptRequested(candidateId);
}

int UnloggedListModel::rowOf(const QString &candidateId) const
{
    const auto found = std::find(m_ids.begin(), m_ids.end(), candidateId);
    return found == m_ids.end() ? -1 : int(found - m_ids.begin());
}

} // namespace quillmark
