#pragma once

#include "App/Goals/AddWorkTargetModel.h"
#include "App/Goals/WorkListSuggestionsModel.h"
#include "App/Goals/WorkTargetListModel.h"
#include "App/Shell/Models/ErrorLine.h"
#include "FocusKit/Records/Goal.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

class FocusModel;

/**
 * The goal editor: a draft of one goal (name, colour, symbol, target) that only Create or Save
 * stores, and for a stored goal its work list, which is stored at every change. Create, Save and
 * Delete ask to close only when their write succeeded; on failure the draft stays and errorText
 * says why, as it does for every write of the goals window that fails while the editor is open,
 * until one of the same kind succeeds. Cancel drops the draft.
 */
class GoalEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The goals window model creates its editors")
    Q_PROPERTY(bool isNew READ isNew CONSTANT FINAL)
    Q_PROPERTY(QString confirmText READ confirmText CONSTANT FINAL)
    Q_PROPERTY(QStringList colors READ colors CONSTANT FINAL)
    Q_PROPERTY(QStringList symbols READ symbols CONSTANT FINAL)
    Q_PROPERTY(QStringList durationChoices READ durationChoices CONSTANT FINAL)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY draftChanged FINAL)
    Q_PROPERTY(QString colorHex READ colorHex WRITE setColorHex NOTIFY draftChanged FINAL)
    Q_PROPERTY(QString symbol READ symbol NOTIFY draftChanged FINAL)
    Q_PROPERTY(bool hasTarget READ hasTarget WRITE setHasTarget NOTIFY draftChanged FINAL)
    Q_PROPERTY(bool countsUnits READ countsUnits WRITE setCountsUnits NOTIFY draftChanged FINAL)
    Q_PROPERTY(int durationIndex READ durationIndex WRITE setDurationIndex NOTIFY draftChanged FINAL)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY draftChanged FINAL)
    Q_PROPERTY(QString countLabel READ countLabel WRITE setCountLabel NOTIFY draftChanged FINAL)
    Q_PROPERTY(bool weekly READ weekly WRITE setWeekly NOTIFY draftChanged FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY draftChanged FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged FINAL)
    Q_PROPERTY(quillmark::WorkTargetListModel *workList READ workList CONSTANT FINAL)
    Q_PROPERTY(quillmark::WorkListSuggestionsModel *suggestions READ suggestions CONSTANT FINAL)
    Q_PROPERTY(quillmark::AddWorkTargetModel *adding READ adding NOTIFY addingChanged FINAL)

public:
    struct Services {
        WorkTargetText::AppNameLookup appName;
        AppPickerListModel::AppLister listApps;
    };

    /** The symbols a goal can carry, as stored. */
    static const QStringList goalSymbols;
    /** The writes the goals window makes, whose failures it shows. */
    static const QList<StorageAction> writes;

    /** `isNew`: no listed goal has the draft's id. A stored goal gets its work list and suggestions. */
    GoalEditorModel(FocusModel &focus, focuskit::Goal draft, bool isNew, Services services, QObject *parent = nullptr);

    [[nodiscard]] bool isNew() const { return m_isNew; }
    /** "Create" for a new goal, "Save" for a stored one. */
    [[nodiscard]] QString confirmText() const;
    [[nodiscard]] QStringList colors() const;
    [[nodiscard]] QStringList symbols() const { return goalSymbols; }
    /** The duration picker's texts: "30m", "1h 00m", ... */
    [[nodiscard]] QStringList durationChoices() const;
    [[nodiscard]] const focuskit::Goal &draft() const { return m_draft; }

    [[nodiscard]] QString name() const { return m_draft.name; }
    void setName(const QString &name);
    [[nodiscard]] QString colorHex() const { return m_draft.colorHex; }
    void setColorHex(const QString &colorHex);
    /** Empty when the goal has none. */
    [[nodiscard]] QString symbol() const { return m_draft.symbol.value_or(QString()); }
    [[nodiscard]] bool hasTarget() const { return m_draft.targetAmount.has_value(); }
    void setHasTarget(bool hasTarget);
    [[nodiscard]] bool countsUnits() const { return m_draft.targetUnit == focuskit::TargetUnit::count; }
    void setCountsUnits(bool countsUnits);
    /** -1 while the amount is none of the choices. */
    [[nodiscard]] int durationIndex() const;
    void setDurationIndex(int index);
    [[nodiscard]] int count() const;
    void setCount(int count);
    [[nodiscard]] QString countLabel() const { return m_draft.targetLabel.value_or(QString()); }
    void setCountLabel(const QString &label);
    /** A week when set to weekly; a day otherwise, also while no period is set. */
    [[nodiscard]] bool weekly() const { return m_draft.targetPeriod == focuskit::TargetPeriod::weekly; }
    void setWeekly(bool weekly);
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] QString errorText() const { return m_errors->text(); }
    [[nodiscard]] WorkTargetListModel *workList() const { return m_workList; }
    [[nodiscard]] WorkListSuggestionsModel *suggestions() const { return m_suggestions; }
    [[nodiscard]] AddWorkTargetModel *adding() const { return m_adding; }

    /** Takes the symbol, or drops it when it is the goal's already. */
    Q_INVOKABLE void chooseSymbol(const QString &symbol);
    /** What a swatch and a symbol are called aloud: "Green" (goalColorName), "Chart". A symbol not
        offered keeps its id. */
    Q_INVOKABLE [[nodiscard]] QString colorName(const QString &hex) const;
    Q_INVOKABLE [[nodiscard]] static QString symbolName(const QString &symbol);
    /** Create or Save: stores the whole draft. */
    Q_INVOKABLE void save();
    /** Deletes the stored goal with its work list. */
    Q_INVOKABLE void remove();
    Q_INVOKABLE void cancel();
    /** Opens the add sheet with empty input; stopAdding() (its close, or any dismissal) ends it. */
    Q_INVOKABLE void startAdding();
    Q_INVOKABLE void stopAdding();

Q_SIGNALS:
    void draftChanged();
    void errorTextChanged();
    void addingChanged();
    void closeRequested();

private:
    void changeDraft(const std::function<void(focuskit::Goal &)> &change);

    FocusModel &m_focus;
    focuskit::Goal m_draft;
    bool m_isNew;
    Services m_services;
    ErrorLine *m_errors;
    WorkTargetListModel *m_workList = nullptr;
    WorkListSuggestionsModel *m_suggestions = nullptr;
    AddWorkTargetModel *m_adding = nullptr;
};

} // namespace quillmark
