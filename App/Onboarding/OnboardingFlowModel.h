#pragma once

#include "App/Onboarding/OnboardingStep.h"
#include "App/Planner/IslandWorkPickerModel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

Q_MOC_INCLUDE("App/Planner/PlannerRuleListModel.h")
Q_MOC_INCLUDE("App/Planner/WorkRuleList.h")

namespace quillmark {

class FocusModel;
class PermissionsModel;
class PlannerRuleListModel;
class WorkRuleList;

/**
 * The first-run window's state and rules: the step shown, which way it moved, the practice goal,
 * the chosen work apps and the work picker over them, the save error and the skip-tracking alert;
 * the footer's titles per step; and what continue, back, skip and the alert's answers do. Views
 * only show it and call it.
 *
 * A fresh model per window: every run starts at the welcome step with nothing chosen, and closing
 * the window stores nothing. The permissions are read again when the model is made, when the
 * browsers or extras step shows, and whenever the application becomes active. Main thread only;
 * nothing here throws.
 */
class OnboardingFlowModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window factory")
    Q_PROPERTY(int step READ stepValue NOTIFY stepChanged FINAL)
    Q_PROPERTY(bool movingForward READ movingForward NOTIFY stepChanged FINAL)
    Q_PROPERTY(QString stepCounter READ stepCounter NOTIFY stepChanged FINAL)
    Q_PROPERTY(QString stepTitle READ stepTitle NOTIFY stepChanged FINAL)
    Q_PROPERTY(QString stepTagline READ stepTagline NOTIFY stepChanged FINAL)
    Q_PROPERTY(QString stepAnnouncement READ stepAnnouncement NOTIFY stepChanged FINAL)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT FINAL)
    Q_PROPERTY(QString goalName READ goalName WRITE setGoalName NOTIFY goalNameChanged FINAL)
    Q_PROPERTY(quillmark::WorkRuleList *goalApps READ goalApps CONSTANT FINAL)
    Q_PROPERTY(quillmark::PlannerRuleListModel *goalAppRows READ goalAppRows CONSTANT FINAL)
    Q_PROPERTY(bool picking READ picking NOTIFY pickerChanged FINAL)
    Q_PROPERTY(quillmark::IslandWorkPickerModel *picker READ picker NOTIFY pickerChanged FINAL)
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged FINAL)
    Q_PROPERTY(bool confirmingSkipTracking READ confirmingSkipTracking WRITE setConfirmingSkipTracking NOTIFY confirmingSkipTrackingChanged FINAL)
    Q_PROPERTY(QString continueTitle READ continueTitle NOTIFY footerChanged FINAL)
    Q_PROPERTY(QString skipTitle READ skipTitle NOTIFY footerChanged FINAL)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY footerChanged FINAL)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY footerChanged FINAL)
    Q_PROPERTY(QString continueSymbol READ continueSymbol NOTIFY footerChanged FINAL)
    Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged FINAL)
    Q_PROPERTY(bool workAppsSaved READ workAppsSaved NOTIFY finishedChanged FINAL)

public:
    struct Dependencies {
        FocusModel &focus;
        PermissionsModel &permissions;
        /** Where the work picker reads the installed apps, their names and the time. */
        WorkPickerSources pickerSources;
        /** Ends the onboarding (stores that it finished and closes the window); called once. */
        std::function<void()> onFinish;
    };

    static QString saveErrorText();

    /** Both models must outlive this one. Refreshes the permissions at once. */
    explicit OnboardingFlowModel(Dependencies dependencies, QObject *parent = nullptr);
    ~OnboardingFlowModel() override;

    [[nodiscard]] OnboardingStep step() const { return m_step; }
    [[nodiscard]] int stepValue() const { return int(m_step); }
    [[nodiscard]] bool movingForward() const { return m_movingForward; }
    [[nodiscard]] QString stepCounter() const { return onboardingStepCounter(m_step); }
    [[nodiscard]] QString stepTitle() const { return onboardingStepTexts(m_step).title; }
    [[nodiscard]] QString stepTagline() const { return onboardingStepTexts(m_step).tagline; }
    /** What a screen reader says as the step changes: "2 of 5 · Activity. <title>". */
    [[nodiscard]] QString stepAnnouncement() const { return stepCounter() + QStringLiteral(". ") + stepTitle(); }
    [[nodiscard]] static int stepCount() { return 5; }

    [[nodiscard]] QString goalName() const { return m_goalName; }
    void setGoalName(const QString &name);
    /** The chosen work apps, in the order chosen; the picker and the chips edit it in place. */
    [[nodiscard]] WorkRuleList *goalApps() const { return m_goalApps; }
    /** The chosen work apps as chips. */
    [[nodiscard]] PlannerRuleListModel *goalAppRows() const { return m_goalAppRows; }
    /** The work picker is shown over the first-goal step. */
    [[nodiscard]] bool picking() const { return m_picking; }
    /** The open picker; after it closed, the last one (kept until the next opens, so a view that
        is leaving never reads a missing picker). None before the first. */
    [[nodiscard]] IslandWorkPickerModel *picker() const { return m_picker; }
    [[nodiscard]] QString saveError() const { return m_saveError; }
    [[nodiscard]] bool confirmingSkipTracking() const { return m_confirmingSkipTracking; }
    void setConfirmingSkipTracking(bool shown);

    /** The footer of the current step ("Make it mine", "Enable & continue", ...); skipTitle is
        empty where the step offers no skip. */
    [[nodiscard]] QString continueTitle() const;
    [[nodiscard]] QString skipTitle() const;
    [[nodiscard]] bool canContinue() const;
    [[nodiscard]] bool canGoBack() const { return m_step != OnboardingStep::welcome; }
    /** "checkmark" on the last step, "arrow.right" before. */
    [[nodiscard]] QString continueSymbol() const;

    /** onFinish was called; nothing more happens. */
    [[nodiscard]] bool finished() const { return m_finished; }
    /** The chosen work apps were stored as the default work list (on finishing). */
    [[nodiscard]] bool workAppsSaved() const { return m_workAppsSaved; }

    /** The footer's continue: what the step's continue does (nothing while it is disabled). */
    Q_INVOKABLE void handleContinue();
    /** The footer's skip: the skip-tracking alert, or "Set up later" (finish without saving). */
    Q_INVOKABLE void handleSkip();
    Q_INVOKABLE void goBack();
    /** The skip-tracking alert's answers; each closes it. */
    Q_INVOKABLE void enableTrackingFromAlert();
    Q_INVOKABLE void continueWithoutTracking();
    Q_INVOKABLE void cancelSkipTracking();
    /** "Choose apps & sites": a new work picker over the chosen apps, on its apps tab. */
    Q_INVOKABLE void openPicker();
    /** The picker's done, or the picker dismissed: every change it made is kept. */
    Q_INVOKABLE void closePicker();
    Q_INVOKABLE void refreshPermissions();

Q_SIGNALS:
    void stepChanged();
    void goalNameChanged();
    void pickerChanged();
    void saveErrorChanged();
    void confirmingSkipTrackingChanged();
    void footerChanged();
    void finishedChanged();

private:
    void advance();
    void moveTo(OnboardingStep step, bool forward);
    void finish();
    void end();
    void setSaveError(const QString &error);

    Dependencies m_deps;
    OnboardingStep m_step = OnboardingStep::welcome;
    bool m_movingForward = true;
    QString m_goalName;
    WorkRuleList *m_goalApps;
    PlannerRuleListModel *m_goalAppRows;
    bool m_picking = false;
    IslandWorkPickerModel *m_picker = nullptr;
    QString m_saveError;
    bool m_confirmingSkipTracking = false;
    bool m_finished = false;
    bool m_workAppsSaved = false;
};

} // namespace quillmark
