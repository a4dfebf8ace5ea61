#pragma once

#include "App/Goals/GoalEditorModel.h"
#include "App/Planner/IslandWorkPickerModel.h"
#include "App/Settings/SettingsViewModel.h"
#include "App/Main/QuickWindowHandle.h"
#include "App/Shell/Windows/WindowFactory.h"
#include "FocusKit/Base/Clock.h"

#include <QColor>
#include <QMetaObject>
#include <QSize>
#include <QString>
#include <QVariantMap>

class QQmlEngine;

namespace quillmark {

class AppModel;
class DashboardPresenter;
class IslandState;
class MotionPreference;
class PermissionsModel;
class StartupModel;
class ViewActions;
class X11KeyboardReturn;

/**
 * Makes every window of the application: a titled, closable window with the window manager's
 * normal frame, fixed at its content size (cut to the primary screen's available area where that is
 * smaller: the page scrolls inside) and centred on that screen, whose content is one
 * QML page created with its inputs as initial properties. Opening shows and raises it, and activates
 * it unless it is opened with WindowFocus::leave. After its first frame, a window loads the pages of
 * the windows its buttons open in the background and keeps them while it is open, so that they
 * open without loading their types first.
 * The engine and every model handed in must outlive the windows and the factory.
 */
class QuickWindowFactory : public WindowFactory
{
public:
    /** What a window is: its title (the English source, translated when the window opens), content
        size (logical pixels) and whether it is dark. */
    struct Look {
        const char *title;
        QSize size;
        bool dark = true;
    };
    static const Look dashboardLook;
    static const Look compactDashboardLook;
    static const Look sessionReportLook;
    static const Look goalsLook;
    static const Look plannerLook;
    static const Look onboardingLook;
    static Look settingsLook(int widgetStyle);
    static const Look startupLook;
    static const Look consentPromptLook;

    /** `now` ends the time axis of a running session's report. */
    QuickWindowFactory(QQmlEngine &engine, focuskit::Clock now);
    ~QuickWindowFactory() override;
    QuickWindowFactory(const QuickWindowFactory &) = delete;
    QuickWindowFactory &operator=(const QuickWindowFactory &) = delete;

    /** Where the goals window finds app names and the installed apps; without them apps show by
        ID and the picker lists none. */
    void setGoalServices(GoalEditorModel::Services services) { m_goalServices = std::move(services); }
    /** Where the onboarding's work picker finds the installed apps; without them it lists none. */
    void setWorkPickerSources(WorkPickerSources sources) { m_workPickerSources = std::move(sources); }
    /** The desktop's reduce-motion setting for the views that animate; none animates as usual. */
    void setMotionPreference(MotionPreference *motion);
    /** Where the keyboard goes when a window closes; none leaves it to the window manager. */
    void setKeyboardReturn(X11KeyboardReturn *keyboard) { m_keyboardReturn = keyboard; }
    /** While `island` is expanded, the pages of the windows its buttons open (the compact
        dashboard, settings, a session's report) are loaded in the background and kept, as a
        window keeps the pages of the windows it opens after its first frame; once it collapses
        they are let go and trimmed. Follows only the last island given. */
    void followIsland(IslandState &island);

    std::unique_ptr<WindowHandle> openDashboard(DashboardModel &model, DashboardActions actions) override;
    std::unique_ptr<WindowHandle> openCompactDashboard(DashboardModel &model, CompactDashboardActions actions) override;
    std::unique_ptr<WindowHandle> openSessionReport(const focuskit::Session &session,
                                                    const std::optional<focuskit::Goal> &goal,
                                                    const focuskit::SessionOutcome &outcome, bool saved,
                                                    Action onClose, WindowFocus focus) override;
    std::unique_ptr<WindowHandle> openGoals(FocusModel &model) override;
    /** "Plan a session", 480 × 640, dark, over the work picker's sources. */
    std::unique_ptr<WindowHandle> openPlanner(FocusModel &model, Settings &settings, DailyShipModel &cargo,
                                              PlannerActions actions) override;

    /** The first-run window ("Welcome to Quillmark", 620 × 630, dark) over a flow of its own, so
        each opening starts at the welcome step. onFinish runs once, when the user finishes. */
    std::unique_ptr<QuickWindowHandle> openOnboarding(FocusModel &focus, PermissionsModel &permissions, Action onFinish);

    /** The settings window ("Settings", 760 × 560) on its General section: dark while
        "widgetStyle" is 1, light otherwise, and re-skinned at once when the setting changes. */
    std::unique_ptr<QuickWindowHandle> openSettings(SettingsViewModel::Dependencies dependencies);

    /** While Quillmark cannot run: that it waits for the data file, or why it cannot open it, with
        "Try again" and "Quit" (StartupModel, which must outlive the window). */
    std::unique_ptr<QuickWindowHandle> openStartup(StartupModel &model);

    /** Asks whether Quillmark may read the browser's tab address; each answer closes the window. */
    std::unique_ptr<QuickWindowHandle> openConsentPrompt(const QString &browserName, bool accessibilityOff,
                                                         Action onAllow, Action onDeny);

private:
    /** The placeholder page of a view whose own page has not been written yet: it names the view
        and lists its inputs. */
    std::unique_ptr<QuickWindowHandle> openPlaceholder(const Look &look, const QString &viewName,
                                                       const QStringList &inputs, ViewActions *actions);
    /** A dashboard page over its presenter, which the window then owns. */
    std::unique_ptr<QuickWindowHandle> openDashboardPage(const Look &look, const QString &pageUrl,
                                                         DashboardPresenter *presenter, QVariantMap properties,
                                                         bool reloadWhenShown);
    /** `actions` (may be null) becomes the page's "actions" and is owned by the window. */
    std::unique_ptr<QuickWindowHandle> open(const Look &look, const QString &pageUrl, QVariantMap properties,
                                            ViewActions *actions, WindowFocus focus = WindowFocus::take);

    /** Loads `pages` in the background, kept while `holder` lives: such a page then opens without
        loading its types first, and closing another window meanwhile does not trim them away. A
        page asked for while it still loads is finished then and there. */
    void prepare(const QStringList &pages, QObject &holder);

    QQmlEngine &m_engine;
    focuskit::Clock m_now;
    GoalEditorModel::Services m_goalServices;
    WorkPickerSources m_workPickerSources;
    MotionPreference *m_motion = nullptr; // AppServices owns it; pages hold it by a guarded property
    X11KeyboardReturn *m_keyboardReturn = nullptr; // AppServices owns it
    std::unique_ptr<QObject> m_loads; // the pages' components, loading or loaded, whoever holds them
    QMetaObject::Connection m_islandFollowed;
    std::unique_ptr<QObject> m_islandPages; // holds the pages loaded while the island is expanded
};

} // namespace quillmark
