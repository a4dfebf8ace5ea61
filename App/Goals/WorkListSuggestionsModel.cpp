#include "App/Goals/WorkListSuggestionsModel.h"

#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Text/ShownName.h"
#include "App/Shared/Text/WebsiteHost.h"
#include "App/Shell/Models/FocusModel.h"


namespace quillmark {

WorkListSuggestionsModel::WorkListSuggestionsModel(FocusModel &focus, focuskit::Goal goal, QObject *parent)
    : QAbstractListModel(parent)
    , m_focus(focus)
    , m_goal(std::move(goal))
{
    load();
}

void WorkListSuggestionsModel::load()
{
    const bool wasEmpty = m_candidates.empty();
    beginResetModel();
    m_candidates = m_focus.recentSessions(limit);
    endResetModel();
    if (wasEmpty != m_candidates.empty())
        Q_EMIT countChanged();
}

int WorkListSuggestionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_candidates.size());
}

QVariant WorkListSuggestionsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const focuskit::ContextRanker::Candidate &candidate = m_candidates[size_t(index.row())];
    switch (role) {
    case LabelRole:
        return shownName(candidate.label);
    case DurationTextRole:
        return formatCompactDuration(double(candidate.seconds));
    default:
        return {};
    }
}

QHash<int, QByteArray> WorkListSuggestionsModel::roleNames() const
{
    return {{LabelRole, "label"}, {DurationTextRole, "durationText"}};
}

void WorkListSuggestionsModel::add(int row)
{
    if (row < 0 || row >= int(m_candidates.size()))
        return;
    const focuskit::ContextRanker::Candidate candidate = m_candidates[size_t(row)];
    // The list is not reloaded while shown: the add sheet may have added this one meanwhile.
    if (!isInWorkList(candidate)) {
        if (candidate.kind == focuskit::TargetKind::site)
            m_focus.addSiteTarget(candidate.id, std::nullopt, m_goal);
        else
            m_focus.addAppTarget(candidate.id, m_goal);
    }
    load();
}

bool WorkListSuggestionsModel::isInWorkList(const focuskit::ContextRanker::Candidate &candidate) const
{
    if (candidate.kind != focuskit::TargetKind::site)
        return m_focus.listsApp(m_goal.id, candidate.id);
    const std::optional<QString> host = websiteHostFromInput(candidate.id);
    return host && m_focus.listsSite(m_goal.id, *host, std::nullopt);
}

} // namespace quillmark
