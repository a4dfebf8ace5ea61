#pragma once

#include "App/Planner/PlannerRuleText.h"
#include "App/Shared/Models/CountedListModel.h"
#include "FocusKit/Records/WorkTarget.h"

#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace quillmark {

class WorkRuleList;

/**
 * The targets of a WorkRuleList as rows for chips and badges, in list order: all of them, or only
 * those of one kind. Follows the list; the list outlives the model.
 */
class PlannerRuleListModel : public quillmark::CountedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made over a work list")

public:
    enum Role {
        RuleIdRole = Qt::UserRole,
        LabelRole,
        BundleIdRole,
        RemoveLabelRole,
    };

    /** kind: only targets of that kind; none for all. */
    PlannerRuleListModel(const WorkRuleList &list, std::optional<focuskit::TargetKind> kind,
                         PlannerRuleText::AppNameLookup appName, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    void reload();

    const WorkRuleList &m_list;
    std::optional<focuskit::TargetKind> m_kind;
    PlannerRuleText::AppNameLookup m_appName;
    std::vector<focuskit::WorkTarget> m_rows;
};

} // namespace quillmark
