#include "tests/Screens/ScreenRegistry.h"

#include "App/Dashboard/DashboardPresenter.h"
#include "App/Session/SessionReportModel.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Main/QuickWindowFactory.h"
#include "App/Main/StartupModel.h"
#include "App/Shared/Text/StorageFailure.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Focus/SessionOutcome.h"
#include "tests/Screens/ActivityGallery.h"
#include "tests/Screens/IslandScreens.h"
#include "tests/Screens/CargoScreens.h"
#include "tests/Screens/SettingsScreens.h"
#include "tests/Screens/DashboardScreens.h"
#include "tests/Screens/GoalScreens.h"
#include "tests/Screens/OnboardingScreens.h"
#include "tests/Screens/PlannerScreens.h"
#include "tests/Screens/QmlWindow.h"

#include <QQuickItem>

namespace quillmark::screens {

namespace {

std::unique_ptr<QuickWindowHandle> asQuick(std::unique_ptr<WindowHandle> window)
{
    return std::unique_ptr<QuickWindowHandle>(static_cast<QuickWindowHandle *>(window.release()));
}

/** The newest finished session of the demo history, with its stored outcome. */
std::unique_ptr<QuickWindowHandle> openLatestReport(ScreenContext &context, bool receiptExpanded = false)
{
    for (const focuskit::Session &session : context.database.recentSessions(4)) {
        if (session.isRunning())
            continue;
        const std::vector<focuskit::FocusRun> runs = context.database.runs(session.id);
        std::optional<focuskit::Goal> goal;
        for (const focuskit::Goal &candidate : context.focus().goals())
            if (candidate.id == session.goalId)
                goal = candidate;
        std::unique_ptr<QuickWindowHandle> window = asQuick(context.windows().openSessionReport(
            session, goal, focuskit::SessionOutcome::fromStored(session, runs), true, [] {}, WindowFocus::take));
        if (window && receiptExpanded) {
            if (auto *model = window->findChild<SessionReportModel *>()) // the handle owns it
                model->receipt()->setExpanded(true);
            // scrolled to the end, where the receipt's rows are: the list has its size once shown
            showExposed(window->window());
            if (auto *list = window->window().findChild<QObject *>(QStringLiteral("reportList")))
                QMetaObject::invokeMethod(list, "positionViewAtEnd");
        }
        return window;
    }
    return nullptr;
}

/** The insights dashboard tall enough for every card, with each list expanded and today's
    contribution disclosed. */
std::unique_ptr<QuickWindowHandle> openDashboardExpanded(ScreenContext &context)
{
    std::unique_ptr<QuickWindowHandle> handle = asQuick(context.windows().openDashboard(context.dashboard(), {}));
    if (!handle)
        return nullptr;
    QQuickWindow &window = handle->window();
    drawWhole(window, QSize(960, 2700));
    if (auto *presenter = window.findChild<DashboardPresenter *>()) {
        presenter->recents()->shown()->setShowingAll(true);
        presenter->shownGoals()->setShowingAll(true);
        presenter->score()->setShowingCalculation(true);
    }
    return handle;
}

/** The goals window after deleting a goal failed while another program held the data file. */
std::unique_ptr<QuickWindowHandle> openGoalsDeleteFailed(ScreenContext &context)
{
    std::unique_ptr<QuickWindowHandle> window = asQuick(context.windows().openGoals(context.focus()));
    Q_EMIT context.focus().writeFinished(
        StorageAction::deleteGoal,
        StorageFailure::sentence(StorageFailure::failedText(StorageAction::deleteGoal), StorageFailure::Cause::busy));
    return window;
}

/** The start-up window: waiting for a busy data file, or saying why it cannot be opened. */
std::unique_ptr<QuickWindowHandle> openStartup(ScreenContext &context, const std::optional<QString> &reason)
{
    auto model = std::make_unique<StartupModel>(QStringLiteral("/home/ada/.local/share/Quillmark/quillmark.sqlite"),
                                                StartupModel::Action(), StartupModel::Action());
    if (reason)
        model->showFailure(*reason);
    std::unique_ptr<QuickWindowHandle> window = context.windows().openStartup(*model);
    if (window)
        model.release()->setParent(window.get()); // the window owns its model
    return window;
}

} // namespace

const std::vector<Screen> &registeredScreens()
{
    static const std::vector<Screen> screens = [] {
        std::vector<Screen> all{
        {"activity-views", openActivityGallery},
        {"dashboard", [](ScreenContext &c) { return asQuick(c.windows().openDashboard(c.dashboard(), {})); }},
        {"dashboard-7d", openDashboardWeek},
        {"dashboard-90d", openDashboardQuarter},
        {"dashboard-switched", openDashboardSwitched},
        {"dashboard-lower", openDashboardLower},
        {"dashboard-loading", openDashboardLoading},
        {"dashboard-error", openDashboardError},
        {"dashboard-expanded", openDashboardExpanded},
        {"compact-dashboard",
         [](ScreenContext &c) { return asQuick(c.windows().openCompactDashboard(c.dashboard(), {})); }},
        {"compact-dashboard-lower", openCompactDashboardLower},
        {"compact-dashboard-menu", openCompactDashboardMenu},
        {"session-report", [](ScreenContext &c) { return openLatestReport(c); }},
        {"session-report-receipt", [](ScreenContext &c) { return openLatestReport(c, true); }},
        {"session-report-not-saved",
         [](ScreenContext &c) {
             std::unique_ptr<QuickWindowHandle> window = openLatestReport(c);
             if (auto *model = window ? window->findChild<SessionReportModel *>() : nullptr)
                 model->setSaved(false);
             return window;
         },
         "Not saved: Quillmark's data file was moved or deleted while it ran."},
        {"goals", [](ScreenContext &c) { return asQuick(c.windows().openGoals(c.focus())); }},
        {"goals-delete-failed", openGoalsDeleteFailed},
        {"goal-editor-new", openGoalEditorNew},
        {"goal-editor-stored", openGoalEditorStored},
        {"goal-editor-period-menu", openGoalEditorPeriodMenu},
        {"goal-editor-save-failed", openGoalEditorSaveFailed},
        {"goal-add-app", openAddTargetApp},
        {"goal-add-website", openAddTargetWebsite},
        {"goal-add-website-problem", openAddTargetWebsiteProblem},
        {"startup-waiting", [](ScreenContext &c) { return openStartup(c, std::nullopt); },
         "Waiting for Quillmark\u2019s data file"},
        {"startup-error",
         [](ScreenContext &c) {
             return openStartup(c, QStringLiteral("The Quillmark database /home/ada/.local/share/Quillmark/quillmark.sqlite "
                                                  "is in use by another program. Close that program and try again."));
         }},
        {"browser-consent",
         [](ScreenContext &c) { return c.windows().openConsentPrompt(QStringLiteral("Firefox ESR"), true, {}, {}); }},
        {"island-idle", openIslandIdle},
        {"island-idle-expanded", openIslandIdleExpanded},
        {"island-running", openIslandRunning},
        {"island-running-expanded", openIslandRunningExpanded},
        {"island-running-end-waiting", openIslandRunningEndWaiting},
        {"island-running-unseen-sites", openIslandRunningUnseenSites},
        {"island-idle-file-gone", openIslandIdleFileGone},
        {"planner-defaults", openPlannerDefaults},
        {"planner-empty", openPlannerEmpty, "Add the apps and websites you’ll work in."},
        {"planner-custom-invalid", openPlannerCustomInvalid, "Choose a duration from 1 to 720 minutes."},
        {"planner-start-error", openPlannerStartError},
        {"planner-starting", openPlannerStarting, "Starting…"},
        {"picker-apps-loading", openPickerAppsLoading, "Loading apps…"},
        {"picker-apps", openPickerApps, "Installed apps"},
        {"picker-apps-empty", openPickerAppsEmpty, "No matching apps"},
        {"picker-selected-only", openPickerSelectedOnly, "Selected apps"},
        {"picker-websites", openPickerWebsites},
        {"picker-websites-error", openPickerWebsitesError},
        {"picker-websites-long", openPickerWebsitesLong},
        {"picker-websites-empty", openPickerWebsitesEmpty, "No websites yet"},
        {"planner-stored-list", openPlannerOverStoredList},
        {"planner-window", openPlannerWindow},
        {"picker-apps-stored-list", openPickerAppsOverStoredList},
        {"cargo-today", openCargoToday},
        {"cargo-empty-day", openCargoEmptyDay},
        {"cargo-full-day", openCargoFullDay},
        {"cargo-error", openCargoError},
        {"cargo-narrow-empty-day", openCargoNarrowEmptyDay},
        {"cargo-narrow-full-day", openCargoNarrowFullDay},
        {"cargo-narrow-error", openCargoNarrowError},
        {"cargo-calendar", openCargoCalendar},
        {"cargo-day-list", openCargoDayList},
        {"cargo-today-list", openCargoTodayList},
        };
        for (Screen &screen : onboardingScreens())
            all.push_back(std::move(screen));
        for (Screen &screen : settingsScreens())
            all.push_back(std::move(screen));
        return all;
    }();
    return screens;
}

} // namespace quillmark::screens
