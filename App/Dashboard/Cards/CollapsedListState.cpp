#include "App/Dashboard/Cards/CollapsedListState.h"

#include "App/Dashboard/Cards/CardList.h"

namespace quillmark {

CollapsedListState::CollapsedListState(QObject *parent)
    : QObject(parent)
{
}

void CollapsedListState::setTotal(int total)
{
    if (total == m_total)
        return;
    m_total = total;
    Q_EMIT totalChanged();
    Q_EMIT shownChanged();
}

void CollapsedListState::setShowingAll(bool showingAll)
{
    if (showingAll == m_showingAll)
        return;
    m_showingAll = showingAll;
    Q_EMIT showingAllChanged();
    Q_EMIT shownChanged();
}

void CollapsedListState::setCollapsedPattern(const QString &pattern)
{
    if (pattern == m_collapsedPattern)
        return;
    m_collapsedPattern = pattern;
    Q_EMIT collapsedPatternChanged();
    Q_EMIT shownChanged();
}

int CollapsedListState::shownCount() const
{
    return int(CardList::shownCount(m_total, m_showingAll));
}

QString CollapsedListState::toggleText() const
{
    // QML sets the pattern after the total; an empty one has nothing to show yet
    if (m_collapsedPattern.isEmpty())
        return {};
    return CardList::toggleText(m_total, m_showingAll, m_collapsedPattern);
}

} // namespace quillmark
