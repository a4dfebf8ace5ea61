#pragma once

#include "App/Goals/GoalEditorModel.h"
#include "App/Goals/GoalListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

class FocusModel;

/**
 * The goals window: its list of goals, the failure line under its header (the window's own writes,
 * GoalEditorModel::writes, until one of the same kind succeeds) and the goal being edited, if any.
 * An editor is made afresh at every opening, from the goal as listed or from a new draft, and goes
 * when it closes.
 */
class GoalsWindowModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The goals window creates its model")
    Q_PROPERTY(quillmark::GoalListModel *goals READ goals CONSTANT FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged FINAL)
    Q_PROPERTY(quillmark::GoalEditorModel *editor READ editor NOTIFY editorChanged FINAL)
    Q_PROPERTY(int createdRow READ createdRow NOTIFY editorChanged FINAL)

public:
    GoalsWindowModel(FocusModel &focus, GoalEditorModel::Services services, QObject *parent = nullptr);

    [[nodiscard]] GoalListModel *goals() const { return m_goals; }
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] QString errorText() const { return m_errors->text(); }
    [[nodiscard]] GoalEditorModel *editor() const { return m_editor; }
    /** Once an editor that created a goal has closed, the new goal's row, where the keyboard goes;
        -1 while an editor is open and after one that created nothing. */
    [[nodiscard]] int createdRow() const { return m_createdRow; }

    /** "New goal": edits a new draft (FocusModel::newGoalDraft). */
    Q_INVOKABLE void newGoal();
    /** "Edit" on a row. */
    Q_INVOKABLE void edit(int row);
    /** The editor closed by its buttons or dismissed otherwise. */
    Q_INVOKABLE void closeEditor();

Q_SIGNALS:
    void isEmptyChanged();
    void errorTextChanged();
    void editorChanged();

private:
    void open(const focuskit::Goal &goal);

    FocusModel &m_focus;
    GoalEditorModel::Services m_services;
    GoalListModel *m_goals;
    ErrorLine *m_errors;
    GoalEditorModel *m_editor = nullptr;
    int m_createdRow = -1;
    bool m_wasEmpty;
};

} // namespace quillmark
