#include "tests/Screens/OnboardingScreens.h"

#include "App/Onboarding/OnboardingFlowModel.h"
#include "App/Planner/WorkRuleList.h"
#include "App/Main/QuickWindowFactory.h"
#include "tests/App/Onboarding/OnboardingRig.h"

#include <QCoreApplication>
#include <QQuickItem>

#include <functional>

namespace quillmark::screens {

namespace {

using Status = AutomationPermission::Status;
using NotificationStatus = NotificationPermission::Status;

// What one screen runs over; a child of its window's handle, so it goes after the window.
class OnboardingParts : public QObject
{
public:
    explicit OnboardingParts(ScreenContext &context)
        : windows(context.engine, [&database = context.database] { return database.now(); })
    {
        windows.setMotionPreference(&rig.motion);
        windows.setWorkPickerSources(context.workPickerSources());
    }
    test::OnboardingRig rig;
    QuickWindowFactory windows;
};

focuskit::WorkTarget app(const QString &id, const QString &bundleId)
{
    return {id, QString(), focuskit::TargetKind::app, bundleId, std::nullopt, std::nullopt, 0};
}

focuskit::WorkTarget site(const QString &id, const QString &host)
{
    return {id, QString(), focuskit::TargetKind::site, std::nullopt, host, std::nullopt, 0};
}

/** Opens the window over a fresh rig set up by `prepare`, drives the flow with `drive`, then
    presses the button named `press`, when given. */
Screen onboarding(const char *name, std::function<void(test::OnboardingRig &, const OutsideNames &)> prepare,
                  std::function<void(OnboardingFlowModel &, test::OnboardingRig &)> drive, QString press = {})
{
    return {name, [prepare, drive, press](ScreenContext &context) -> std::unique_ptr<QuickWindowHandle> {
                auto *parts = new OnboardingParts(context);
                test::OnboardingRig &rig = parts->rig;
                rig.motion.setReduce(true); // no slide half way through
                if (prepare)
                    prepare(rig, context.names);
                auto window = parts->windows.openOnboarding(rig.focus, rig.permissions(), {});
                if (!window) {
                    delete parts;
                    return nullptr;
                }
                parts->setParent(window.get());
                QQuickItem *page = window->window().contentItem()->childItems().value(0);
                auto *flow = page ? page->property("flow").value<OnboardingFlowModel *>() : nullptr;
                if (flow && drive)
                    drive(*flow, rig);
                rig.desktop.notifications.answer(rig.notificationStatus);
                QCoreApplication::processEvents();
                if (!press.isEmpty()) {
                    if (QObject *button = window->window().contentItem()->findChild<QObject *>(press))
                        QMetaObject::invokeMethod(button, "clicked");
                    QCoreApplication::processEvents();
                }
                return window;
            }};
}

void toStep(OnboardingFlowModel &flow, OnboardingStep step)
{
    while (flow.step() != step && !flow.finished()) {
        if (flow.step() == OnboardingStep::tracking && !flow.skipTitle().isEmpty()) {
            flow.handleSkip();
            flow.continueWithoutTracking();
        } else {
            flow.handleContinue();
        }
    }
}

std::vector<focuskit::WorkTarget> chosenWorkApps()
{
    return {app(QStringLiteral("A"), QStringLiteral("org.gnome.TextEditor")),
            site(QStringLiteral("B"), QStringLiteral("docs.example.org")),
            app(QStringLiteral("C"), QStringLiteral("code"))};
}

void mixedBrowsers(test::OnboardingRig &rig, const OutsideNames &names)
{
    rig.installBrowser(QStringLiteral("firefox-esr"), names.firefoxName);
    rig.installBrowser(QStringLiteral("chromium"), "Chromium");
    rig.installBrowser(QStringLiteral("google-chrome"), "Google Chrome");
    rig.installBrowser(QStringLiteral("brave-browser"), "Brave");
    rig.desktop.consents.setConsent(QStringLiteral("firefox-esr"), BrowserConsentStore::Consent::granted);
    rig.desktop.consents.setConsent(QStringLiteral("google-chrome"), BrowserConsentStore::Consent::declined);
    rig.desktop.consents.setConsent(QStringLiteral("brave-browser"), BrowserConsentStore::Consent::granted);
    rig.desktop.accessibility.enabled = true;
    rig.desktop.accessibility.reachable = {QStringLiteral("firefox-esr")};
}

} // namespace

std::vector<Screen> onboardingScreens()
{
    const auto tracking = [](OnboardingFlowModel &flow, test::OnboardingRig &) { toStep(flow, OnboardingStep::tracking); };
    const auto browsers = [](OnboardingFlowModel &flow, test::OnboardingRig &) { toStep(flow, OnboardingStep::browsers); };
    const auto extras = [](OnboardingFlowModel &flow, test::OnboardingRig &) { toStep(flow, OnboardingStep::extras); };
    const auto firstGoal = [](OnboardingFlowModel &flow, test::OnboardingRig &) { toStep(flow, OnboardingStep::firstGoal); };
    const auto trackingOn = [](test::OnboardingRig &rig, const OutsideNames &) {
        rig.settings.store().setValue("trackingEnabled", true);
    };
    return {
        onboarding("onboarding-welcome", {}, {}),
        onboarding("onboarding-welcome-planning", {},
                   [](OnboardingFlowModel &flow, test::OnboardingRig &) { flow.setGoalName(QStringLiteral("Finish the essay")); },
                   QStringLiteral("pip")),
        onboarding("onboarding-tracking-off", {}, tracking),
        onboarding("onboarding-tracking-on", trackingOn, tracking),
        onboarding("onboarding-tracking-unavailable",
                   [](test::OnboardingRig &rig, const OutsideNames &) {
                       rig.desktop.unavailableReason = QStringLiteral("This Wayland desktop does not tell Quillmark which "
                                                              "app is in front, so nothing is recorded until you log "
                                                              "in to an X11 (Xorg) session.");
                   },
                   tracking),
        onboarding("onboarding-skip-alert", {},
                   [](OnboardingFlowModel &flow, test::OnboardingRig &) {
                       toStep(flow, OnboardingStep::tracking);
                       flow.handleSkip();
                   }),
        onboarding("onboarding-browsers", mixedBrowsers, browsers),
        onboarding("onboarding-browsers-none", trackingOn, browsers),
        onboarding("onboarding-extras-authorised",
                   [](test::OnboardingRig &rig, const OutsideNames &) {
                       rig.notificationStatus = NotificationStatus::authorized;
                   },
                   extras),
        onboarding("onboarding-extras-denied",
                   [](test::OnboardingRig &rig, const OutsideNames &) {
                       rig.notificationStatus = NotificationStatus::denied;
                       rig.desktop.launchAtLogin.setLaunchAtLogin(true);
                   },
                   extras),
        onboarding("onboarding-first-goal", {}, firstGoal),
        onboarding("onboarding-first-goal-chosen", {},
                   [](OnboardingFlowModel &flow, test::OnboardingRig &) {
                       toStep(flow, OnboardingStep::firstGoal);
                       flow.goalApps()->setRules(chosenWorkApps());
                   }),
        onboarding("onboarding-first-goal-picker", {},
                   [](OnboardingFlowModel &flow, test::OnboardingRig &) {
                       toStep(flow, OnboardingStep::firstGoal);
                       flow.goalApps()->setRules(chosenWorkApps());
                       flow.openPicker();
                       flow.picker()->loadAppsNow();
                   }),
        onboarding("onboarding-first-goal-save-error", {},
                   [](OnboardingFlowModel &flow, test::OnboardingRig &) {
                       toStep(flow, OnboardingStep::firstGoal);
                       flow.goalApps()->setRules({app(QStringLiteral("SAME"), QStringLiteral("org.gnome.TextEditor")),
                                                  site(QStringLiteral("SAME"), QStringLiteral("docs.example.org"))});
                       flow.handleContinue();
                   }),
    };
}

} // namespace quillmark::screens
