#include "App/Onboarding/OnboardingFlowModel.h"

#include "App/Planner/PlannerRuleListModel.h"
#include "App/Planner/WorkRuleList.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Tracking/PermissionsModel.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "App/Shared/Text/StorageFailure.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <exception>
#include <optional>

namespace quillmark {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("FocusOnboardingView", source);
}

} // namespace

QString OnboardingFlowModel::saveErrorText()
{
    return text("Your work apps couldn\u2019t be saved. Please try again, or choose Set up later.");
}

OnboardingFlowModel::OnboardingFlowModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_goalApps(new WorkRuleList(this))
    , m_goalAppRows(new PlannerRuleListModel(*m_goalApps, std::nullopt, m_deps.pickerSources.appName, this))
{
    connect(m_goalApps, &WorkRuleList::rulesChanged, this, &OnboardingFlowModel::footerChanged);
    connect(&m_deps.permissions, &PermissionsModel::trackingEnabledChanged, this, &OnboardingFlowModel::footerChanged);
    // Changes made outside (the desktop's settings, a browser started meanwhile) show on return.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                refreshPermissions();
        });
    }
    refreshPermissions();
}

OnboardingFlowModel::~OnboardingFlowModel() = default;

void OnboardingFlowModel::setGoalName(const QString &name)
{
    if (name == m_goalName)
        return;
    m_goalName = name;
    Q_EMIT goalNameChanged();
}

void OnboardingFlowModel::setConfirmingSkipTracking(bool shown)
{
    if (shown == m_confirmingSkipTracking)
        return;
    m_confirmingSkipTracking = shown;
    Q_EMIT confirmingSkipTrackingChanged();
}

QString OnboardingFlowModel::continueTitle() const
{
    switch (m_step) {
    case OnboardingStep::welcome:
        return text("Make it mine");
    case OnboardingStep::tracking:
        return m_deps.permissions.trackingEnabled() ? text("Continue") : text("Enable & continue");
    case OnboardingStep::browsers:
    case OnboardingStep::extras:
        return text("Continue");
    case OnboardingStep::firstGoal:
        break;
    }
    return text("Save & finish");
}

QString OnboardingFlowModel::skipTitle() const
{
    if (m_step == OnboardingStep::tracking && !m_deps.permissions.trackingEnabled())
        return text("Skip for now");
    if (m_step == OnboardingStep::firstGoal)
        return text("Set up later");
    return {};
}

bool OnboardingFlowModel::canContinue() const
{
    return m_step != OnboardingStep::firstGoal || m_goalApps->count() > 0;
}

QString OnboardingFlowModel::continueSymbol() const
{
    return m_step == OnboardingStep::firstGoal ? QStringLiteral("checkmark") : QStringLiteral("arrow.right");
}

void OnboardingFlowModel::handleContinue()
{
    if (m_finished || !canContinue())
        return;
    switch (m_step) {
    case OnboardingStep::tracking:
        if (!m_deps.permissions.trackingEnabled())
            m_deps.permissions.setTrackingEnabled(true);
        advance();
        return;
    case OnboardingStep::firstGoal:
        finish();
        return;
    case OnboardingStep::welcome:
    case OnboardingStep::browsers:
    case OnboardingStep::extras:
        advance();
        return;
    }
}

void OnboardingFlowModel::handleSkip()
{
    if (m_finished || skipTitle().isEmpty())
        return;
    if (m_step == OnboardingStep::tracking)
        setConfirmingSkipTracking(true);
    else
        end(); // "Set up later": nothing is saved
}

void OnboardingFlowModel::goBack()
{
    if (m_finished)
        return;
    if (const std::optional<OnboardingStep> previous = onboardingStepFromRaw(int(m_step) - 1))
        moveTo(*previous, false);
}

void OnboardingFlowModel::enableTrackingFromAlert()
{
    setConfirmingSkipTracking(false);
    if (m_finished || m_step != OnboardingStep::tracking)
        return;
    m_deps.permissions.setTrackingEnabled(true);
    advance();
}

void OnboardingFlowModel::continueWithoutTracking()
{
    setConfirmingSkipTracking(false);
    if (m_finished || m_step != OnboardingStep::tracking)
        return;
    m_deps.permissions.setTrackingEnabled(false);
    advance();
}

void OnboardingFlowModel::cancelSkipTracking()
{
    setConfirmingSkipTracking(false);
}

void OnboardingFlowModel::openPicker()
{
    if (m_picking || m_finished)
        return;
    m_picking = true;
    replaceWorkPicker(m_picker, *m_goalApps, WorkPickerTab::apps, m_deps.pickerSources, [this] { closePicker(); },
                      this);
    Q_EMIT pickerChanged();
}

void OnboardingFlowModel::closePicker()
{
    if (!m_picking)
        return;
    m_picking = false;
    Q_EMIT pickerChanged();
}

void OnboardingFlowModel::refreshPermissions()
{
    m_deps.permissions.refresh();
}

void OnboardingFlowModel::advance()
{
    if (const std::optional<OnboardingStep> next = onboardingStepFromRaw(int(m_step) + 1))
        moveTo(*next, true);
    else
        finish();
}

void OnboardingFlowModel::moveTo(OnboardingStep step, bool forward)
{
    m_movingForward = forward;
    setSaveError(QString());
    closePicker(); // the picker belongs to the step it was opened on
    if (step == m_step)
        return;
    m_step = step;
    Q_EMIT stepChanged();
    Q_EMIT footerChanged();
    // the browser rows and the extras' cards show what the desktop says as they appear
    if (step == OnboardingStep::browsers || step == OnboardingStep::extras)
        refreshPermissions();
}

void OnboardingFlowModel::finish()
{
    if (m_goalApps->count() == 0)
        return;
    try {
        m_deps.focus.database().replaceDefaultWorkList(m_goalApps->rules());
    } catch (const std::exception &error) {
        setSaveError(StorageFailure::report(saveErrorText(), error));
        return;
    }
    m_workAppsSaved = true; // told with finishedChanged, which end() emits
    m_deps.focus.refresh();
    end();
}

void OnboardingFlowModel::end()
{
    if (m_finished)
        return;
    m_finished = true;
    Q_EMIT finishedChanged();
    if (m_deps.onFinish)
        m_deps.onFinish();
}

void OnboardingFlowModel::setSaveError(const QString &error)
{
    if (error == m_saveError)
        return;
    m_saveError = error;
    Q_EMIT saveErrorChanged();
}

} // namespace quillmark
