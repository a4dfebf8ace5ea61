#include "tests/Screens/ScreenRegistry.h"

#include "App/Shell/FocusModel.h"
#include "App/Shell/QuickWindowFactory.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Focus/SessionOutcome.h"
#include "tests/Screens/ActivityGallery.h"
#include "tests/Screens/IslandScreens.h"
#include "tests/Screens/CargoScreens.h"
#include "tests/Screens/OnboardingScreens.h"

namespace quillmark::screens {

namespace {

std::unique_ptr<QuickWindowHandle> asQuick(std::unique_ptr<WindowHandle> window)
{
    return std::unique_ptr<QuickWindowHandle>(static_cast<QuickWindowHandle *>(window.release()));
}

/** The newest finished session of the demo history, with its stored outcome. */
std::unique_ptr<QuickWindowHandle> openLatestReport(ScreenContext &context)
{
    for (const focuskit::Session &session : context.database.recentSessions(4)) {
        if (session.isRunning())
            continue;
        const std::vector<focuskit::FocusRun> runs = context.database.runs(session.id);
        std::optional<focuskit::Goal> goal;
        for (const focuskit::Goal &candidate : context.focus().goals())
            if (candidate.id == session.goalId)
                goal = candidate;
        return asQuick(context.windows().openSessionReport(
            session, goal, focuskit::SessionOutcome::fromStored(session, runs), [] {}));
    }
    return nullptr;
}

} // namespace

const std::vector<Screen> &registeredScreens()
{
    static const std::vector<Screen> screens = [] {
        std::vector<Screen> all{
        {"activity-views", openActivityGallery},
        {"dashboard", [](ScreenContext &c) { return asQuick(c.windows().openDashboard(c.dashboard(), {})); }},
        {"compact-dashboard",
         [](ScreenContext &c) { return asQuick(c.windows().openCompactDashboard(c.dashboard(), {})); }},
        {"session-report", openLatestReport},
        {"goals", [](ScreenContext &c) { return asQuick(c.windows().openGoals(c.focus())); }},
        {"settings-light", [](ScreenContext &c) { return c.windows().openSettings(c.app(), 0, {}); }},
        {"settings-dark", [](ScreenContext &c) { return c.windows().openSettings(c.app(), 1, {}); }},
        {"startup-error",
         [](ScreenContext &c) {
             return c.windows().openStartupError(QStringLiteral("/home/ada/.local/share/Quillmark/quillmark.sqlite"),
                                                 QStringLiteral("file is not a database (26/26)"), {});
         }},
        {"browser-consent",
         [](ScreenContext &c) { return c.windows().openConsentPrompt(QStringLiteral("Firefox ESR"), true, {}, {}); }},
        {"island-idle", openIslandIdle},
        {"island-idle-expanded", openIslandIdleExpanded},
        {"island-running", openIslandRunning},
        {"island-running-expanded", openIslandRunningExpanded},
        {"cargo-today", openCargoToday},
        {"cargo-empty-day", openCargoEmptyDay},
        {"cargo-error", openCargoError},
        {"cargo-calendar", openCargoCalendar},
        {"cargo-day-list", openCargoDayList},
        };
        for (Screen &screen : onboardingScreens())
            all.push_back(std::move(screen));
        return all;
    }();
    return screens;
}

} // namespace quillmark::screens
