#include "App/Planner/WorkRuleList.h"

#include <algorithm>

namespace quillmark {

WorkRuleList::WorkRuleList(QObject *parent)
    : QObject(parent)
{
}

void WorkRuleList::setRules(const std::vector<focuskit::WorkTarget> &rules)
{
    if (rules == m_rules)
        return;
    m_rules = rules;
    Q_EMIT rulesChanged();
}

int WorkRuleList::appCount() const
{
    return int(std::count_if(m_rules.begin(), m_rules.end(),
                             [](const focuskit::WorkTarget &rule) { return rule.kind == focuskit::TargetKind::app; }));
}

int WorkRuleList::siteCount() const
{
    return int(std::count_if(m_rules.begin(), m_rules.end(),
                             [](const focuskit::WorkTarget &rule) { return rule.kind == focuskit::TargetKind::site; }));
}

void WorkRuleList::removeById(const QString &id)
{
    std::vector<focuskit::WorkTarget> kept = m_rules;
    std::erase_if(kept, [&](const focuskit::WorkTarget &rule) { return rule.id == id; });
    setRules(kept);
}

} // namespace quillmark
