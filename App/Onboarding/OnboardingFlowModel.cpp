#include "App/Onboarding/OnboardingFlowModel.h"

#include "App/Shell/FocusModel.h"
#include "App/Tracking/PermissionsModel.h"
#include "FocusKit/Facade/AppDatabase.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <exception>
#include <vector>

namespace quillmark {

namespace {

Q_LOGGING_CATEGORY(lcOnboardingStorage, "quillmark.storage")

QString text(const char *source)
{
    return QCoreApplication::translate("FocusOnboardingView", source);
}

} // namespace

const QString OnboardingFlowModel::saveErrorText =
    QStringLiteral("Your work apps couldn\u2019t be saved. Please try again, or choose Set up later.");

OnboardingFlowModel::OnboardingFlowModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
{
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

void OnboardingFlowModel::setGoalApps(const QList<focuskit::WorkTarget> &targets)
{
    if (targets == m_goalApps)
        return;
    m_goalApps = targets;
    Q_EMIT goalAppsChanged();
    Q_EMIT footerChanged();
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
    return m_step != OnboardingStep::firstGoal || !m_goalApps.isEmpty();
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

void OnboardingFlowModel::removeGoalApp(const QString &id)
{
    QList<focuskit::WorkTarget> kept = m_goalApps;
    kept.removeIf([&id](const focuskit::WorkTarget &target) { return target.id == id; });
    setGoalApps(kept);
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
    if (m_goalApps.isEmpty())
        return;
    try {
        m_deps.focus.database().replaceDefaultWorkList(
            std::vector<focuskit::WorkTarget>(m_goalApps.cbegin(), m_goalApps.cend()));
    } catch (const std::exception &error) {
        qCWarning(lcOnboardingStorage).noquote()
            << QStringLiteral("[Quillmark] work apps not saved: ") + QString::fromUtf8(error.what());
        setSaveError(saveErrorText);
        return;
    }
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
