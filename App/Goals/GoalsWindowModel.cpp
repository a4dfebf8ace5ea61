#include "App/Goals/GoalsWindowModel.h"

#include "App/Shell/Models/FocusModel.h"

#include <algorithm>

namespace quillmark {

GoalsWindowModel::GoalsWindowModel(FocusModel &focus, GoalEditorModel::Services services, QObject *parent)
    : QObject(parent)
    , m_focus(focus)
    , m_services(std::move(services))
    , m_goals(new GoalListModel(focus, m_services.appName, this))
    , m_errors(new ErrorLine(this))
    , m_wasEmpty(isEmpty())
{
    connect(&m_focus, &FocusModel::goalsChanged, this, [this] {
        if (isEmpty() == m_wasEmpty)
            return;
        m_wasEmpty = isEmpty();
        Q_EMIT isEmptyChanged();
    });
    m_errors->follow(m_focus, GoalEditorModel::writes);
    connect(m_errors, &ErrorLine::textChanged, this, &GoalsWindowModel::errorTextChanged);
}

bool GoalsWindowModel::isEmpty() const
{
    return m_focus.goals().empty();
}

void GoalsWindowModel::newGoal()
{
    open(m_focus.newGoalDraft());
}

void GoalsWindowModel::edit(int row)
{
    if (row >= 0 && row < int(m_focus.goals().size()))
        open(m_focus.goals()[size_t(row)]);
}

void GoalsWindowModel::open(const focuskit::Goal &goal)
{
    if (m_editor)
        return; // one editor at a time; the open one is modal
    const bool isNew = std::none_of(m_focus.goals().begin(), m_focus.goals().end(),
                                    [&goal](const focuskit::Goal &listed) { return listed.id == goal.id; });
    m_createdRow = -1;
    m_editor = new GoalEditorModel(m_focus, goal, isNew, m_services, this);
    connect(m_editor, &GoalEditorModel::closeRequested, this, &GoalsWindowModel::closeEditor);
    Q_EMIT editorChanged();
}

void GoalsWindowModel::closeEditor()
{
    if (!m_editor)
        return;
    if (m_editor->isNew()) {
        const auto &goals = m_focus.goals();
        const QString &id = m_editor->draft().id;
        const auto created = std::find_if(goals.begin(), goals.end(), [&id](const focuskit::Goal &goal) { return goal.id == id; });
        m_createdRow = created == goals.end() ? -1 : int(created - goals.begin());
    }
    m_editor->deleteLater(); // it may be emitting the request that ends it
    m_editor = nullptr;
    Q_EMIT editorChanged();
}

} // namespace quillmark
