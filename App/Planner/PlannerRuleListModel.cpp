#include "App/Planner/PlannerRuleListModel.h"

#include "App/Planner/WorkRuleList.h"

namespace quillmark {

PlannerRuleListModel::PlannerRuleListModel(const WorkRuleList &list, std::optional<focuskit::TargetKind> kind,
                                           PlannerRuleText::AppNameLookup appName, QObject *parent)
    : CountedListModel(parent)
    , m_list(list)
    , m_kind(kind)
    , m_appName(std::move(appName))
{
    connect(&list, &WorkRuleList::rulesChanged, this, &PlannerRuleListModel::reload);
    reload();
}

int PlannerRuleListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PlannerRuleListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const focuskit::WorkTarget &rule = m_rows[size_t(index.row())];
    switch (role) {
    case RuleIdRole:
        return rule.id;
    case LabelRole:
        return PlannerRuleText::label(rule, m_appName);
    case BundleIdRole:
        return rule.bundleId.value_or(QString());
    case RemoveLabelRole:
        return PlannerRuleText::removeLabel(PlannerRuleText::label(rule, m_appName));
    default:
        return {};
    }
}

QHash<int, QByteArray> PlannerRuleListModel::roleNames() const
{
    return {{RuleIdRole, "ruleId"}, {LabelRole, "label"}, {BundleIdRole, "bundleId"},
            {RemoveLabelRole, "removeLabel"}};
}

void PlannerRuleListModel::reload()
{
    std::vector<focuskit::WorkTarget> rows;
    for (const focuskit::WorkTarget &rule : m_list.rules()) {
        if (!m_kind || rule.kind == *m_kind)
            rows.push_back(rule);
    }
    // One reset per edit: lists are short, and a chip's removal reads as the whole list changing.
    replaceRows(m_rows, std::move(rows));
}

} // namespace quillmark
