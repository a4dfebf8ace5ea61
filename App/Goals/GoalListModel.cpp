#include "App/Goals/GoalListModel.h"

#include "App/Goals/GoalTarget.h"
#include "App/Shared/Text/ShownName.h"
#include "App/Shell/Models/FocusModel.h"

#include <QStringList>

namespace quillmark {

GoalListModel::GoalListModel(FocusModel &focus, WorkTargetText::AppNameLookup appName, QObject *parent)
    : QAbstractListModel(parent)
    , m_focus(focus)
    , m_appName(std::move(appName))
{
    // FocusModel replaces both lists at once; a reset is as cheap as anything finer for a few goals
    connect(&m_focus, &FocusModel::goalsChanged, this, [this] { beginResetModel(); endResetModel(); });
    connect(&m_focus, &FocusModel::targetsChanged, this, [this] {
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0), index(rowCount() - 1), {HasTargetsRole, NamesLineRole, DetailsRole});
    });
}

int GoalListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_focus.goals().size());
}

QVariant GoalListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const focuskit::Goal &goal = m_focus.goals()[size_t(index.row())];
    const auto targets = [&] {
        const auto found = m_focus.targets().find(goal.id);
        return found == m_focus.targets().end() ? std::span<const focuskit::WorkTarget>()
                                                : std::span<const focuskit::WorkTarget>(found->second);
    };
    const auto namesLine = [&] {
        return targets().empty() ? tr("No apps or websites yet, so nothing counts as focus")
                                 : WorkTargetText::namesLine(targets(), m_appName);
    };
    switch (role) {
    case NameRole: {
        const QString name = shownName(goal.name);
        return name.isEmpty() ? tr("Untitled") : name;
    }
    case ColorHexRole:
        return goal.colorHex;
    case SymbolRole:
        return goal.symbol.value_or(QString());
    case TargetTextRole:
        return GoalTarget::label(goal).value_or(QString());
    case HasTargetsRole:
        return !targets().empty();
    case NamesLineRole:
        return namesLine();
    case DetailsRole: {
        QStringList shown{GoalTarget::label(goal).value_or(QString()), namesLine()};
        shown.removeAll(QString());
        return shown.join(QStringLiteral(". "));
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> GoalListModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {ColorHexRole, "colorHex"},
        {SymbolRole, "symbol"},
        {TargetTextRole, "targetText"},
        {HasTargetsRole, "hasTargets"},
        {NamesLineRole, "namesLine"},
        {DetailsRole, "details"},
    };
}

} // namespace quillmark
