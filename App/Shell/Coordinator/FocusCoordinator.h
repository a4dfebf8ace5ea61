#pragma once

#include "App/Platform/Session/ClockChangeNotifier.h"
#include "App/Shell/Models/DailyShipModel.h"
#include "App/Shell/Models/DashboardModel.h"
#include "App/Shell/DataFile/DataFileHealth.h"
#include "App/Shell/Maintenance/EverythingDeletion.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Windows/IslandHost.h"
#include "App/Shell/Maintenance/MaintenanceSchedule.h"
#include "App/Shell/Time/SystemZoneWatch.h"
#include "App/Shell/Time/TimeChanges.h"
#include "App/Shell/Coordinator/UnseenSitesNotice.h"
#include "App/Shell/Windows/WindowFactory.h"
#include "App/Tracking/PermissionsModel.h"
#include "FocusKit/Focus/SessionOutcome.h"
#include "FocusKit/Records/Session.h"
#include "FocusKit/Records/SessionEndReason.h"
#include "FocusKit/Rollups/Calendar.h"

#include <QDate>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quillmark {

class NotificationSink;
class Settings;
class TrackingEngine;

/**
 * Ties the focus interface together: makes the parts and connects them, owns the focus model, the
 * permissions model, the island's cargo, the dashboards' models and every window it opened, and
 * runs the ticker, which hands each part its step in turn (see tick()): the clock and zone
 * (TimeChanges), the focus model's live outcome, the data file's health (DataFileHealth), the
 * daily maintenance (MaintenanceSchedule), the end a session is due, and the views. "Delete
 * everything" (EverythingDeletion) is a part of its own too, and no step runs while it erases.
 * The island's actions and the windows are in FocusCoordinatorIsland.cpp and
 * FocusCoordinatorWindows.cpp. Windows open only through the WindowFactory and the island is
 * driven only through the IslandHost.
 *
 * The application has one, made by SharedFocusCoordinator, which the composition root destroys
 * before the application object and the focus stack go. Main thread only.
 */
class FocusCoordinator : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void()>;

    /** What the coordinator drives; everything must outlive it. */
    struct Services {
        Settings &settings;
        WindowFactory &windows;
        IslandHost &island;
        NotificationSink &notifications;
        PermissionsModel::Dependencies permissions;
        FocusModel::AppNameLookup appDisplayName;
        focuskit::Calendar calendar = focuskit::Calendar::current();
        /** The system's time zone now (read again once /etc/localtime was replaced; a TZ of the
            process stays); empty: the calendar's zone is kept. Asked every tick. */
        std::function<QByteArray()> systemZoneId = [watch = std::make_shared<SystemZoneWatch>()] { return watch->id(); };
        /** The island cannot take the keyboard (DesktopSession::islandTakesKeyboard): opening it
            without a session opens the planner as a window of its own instead. */
        bool plannerInWindow = false;
    };

    static constexpr int tickMilliseconds = 1000;
    /** The ticker's period while nothing it shows moves: no session, the island collapsed, no
        dashboard open. It then only watches the day, the clock, the zone and the data file, and a
        step of the clock or a new zone is still taken within seconds (a clock set under a faked
        time sends no kernel notice). */
    static constexpr int quietTickMilliseconds = 5000;
    /** What waits for the island's first frame runs after this at the latest, frame or not. */
    static constexpr int islandFrameWaitMs = 2000;

    /** Builds the focus model over the engine's database (it loads at once). Installs nothing
        and starts no ticker: see SharedFocusCoordinator. */
    FocusCoordinator(TrackingEngine &engine, Services services, QObject *parent = nullptr);
    ~FocusCoordinator() override;

    [[nodiscard]] FocusModel &model() { return *m_model; }
    /** Made at first use: it reads every installed and running application, which the island
        does not show, so the start does not wait for them. */
    [[nodiscard]] PermissionsModel &permissions();
    [[nodiscard]] TrackingEngine &engine() { return m_engine; }
    /** The expanded island's cargo, created on first use. */
    [[nodiscard]] DailyShipModel &islandCargo();
    [[nodiscard]] const QTimer &ticker() const { return m_ticker; }
    [[nodiscard]] const DataFileHealth &dataFile() const { return m_dataFile; }
    /** The coordinator's open windows, oldest first. */
    [[nodiscard]] const std::vector<std::shared_ptr<WindowHandle>> &windows() const { return m_windows; }
    [[nodiscard]] DashboardModel *dashboardModel() const { return m_dashboardModel.get(); }
    [[nodiscard]] DashboardModel *compactDashboardModel() const { return m_compactDashboardModel.get(); }

    /** Installed by the application: open the settings window, the contact page, and ask the
        update checker to check now. */
    Action onOpenSettings;
    Action onOpenContactPage;
    Action onInstallUpdate;

    /** Creates the island once, with the island's actions. */
    void installIsland();
    /** (Re)starts the ticker: every second while a session runs, the island is expanded, a
        dashboard is open or a failed write waits for its retry; otherwise every five seconds. */
    void startTicker();
    /** At launch: tracking on as the settings say, once the island has drawn its first frame
        (afterIslandFrame), with the first interval beginning now, so the island shows first and
        what is recorded still begins at the launch. A start or stop meanwhile takes its place. */
    void startTrackingAfterIsland();
    /** Runs `action` once, when the island has drawn its first frame or islandFrameWaitMs have
        passed, whichever comes first; nothing once `context` has gone. */
    void afterIslandFrame(QObject *context, Action action);
    /** The program ends: tracking stops now and what it kept waiting is settled first
        (TrackingEngine::settleBeforeExit), as it belongs in the outcome of the end that waits,
        which is settled next (FocusModel::settleBeforeExit); each waits up to `lockWaitMs` for
        another program that holds the file. */
    void settleBeforeExit(int lockWaitMs);
    /** One ticker step: each part's in turn (the order is explained in the source). */
    void tick();
    [[nodiscard]] const DailyMaintenance &maintenance() const { return m_maintenance.maintenance(); }
    /** Erases the user's data (see EverythingDeletion); once the rows are gone the permissions,
        the focus model and the open views are read again. The ticks leave the database alone
        meanwhile. */
    void deleteEverything();
    /** At start, after a delete that the program did not live to finish (see EverythingDeletion). */
    void finishInterruptedErase();
    /** Its `finished` and `failure()` tell how the last delete ended. */
    [[nodiscard]] const EverythingEraser &eraser() const { return m_deletion.eraser(); }
    /** Stores the switch; starts the engine when it reads on and is stopped, stops it when off. */
    void setTrackingEnabled(bool on);
    /** Expands or collapses the island; asking for the current state does nothing. */
    void setIslandExpanded(bool expanded);
    /** Expands the island, as opening Quillmark again does, with the keyboard on its first control;
        or opens the planner window where that takes the island's place. */
    void openIslandFromKeyboard();

    /** Ends the running session: with `completed` at its planned end (or now, when earlier) and
        with "Time's up"; otherwise now. Then collapses the island and opens the report, which takes
        the keyboard only with WindowFocus::take (the user asked for the end). */
    void endSession(focuskit::SessionEndReason reason, WindowFocus reportFocus);
    void openDashboardWindow();
    /** Reuses the visible compact dashboard; `day` selects that day in its cargo. */
    void openCompactDashboardWindow(std::optional<QDate> day = std::nullopt);
    /** The report of a stored, finished session; nothing when its runs cannot be read. */
    void openSessionWindow(const focuskit::Session &session);
    void showSessionOutcome(const focuskit::Session &session, const focuskit::SessionOutcome &outcome,
                            WindowFocus focus);
    void openGoalsWindow();
    /** The planner in a window of its own; raises the one already open. */
    void openPlannerWindow();
    /** Reads the open dashboards and the island's cargo again (after the data was erased). */
    void reloadViews();

private:
    [[nodiscard]] double now() const;
    /** After the system's zone changed (TimeChanges::tick): the parts that read days other than
        the focus model take the calendar, and everything shown is read again. */
    void takeNewZone(const focuskit::Calendar &calendar);
    /** The views' part of the tick: the island's layout, the open dashboards and the expanded
        island's cargo read what is stale. */
    void tickViews();
    /** Callbacks for windows and the island: they call `step` while the coordinator exists and do
        nothing after. */
    [[nodiscard]] Action weakly(std::function<void(FocusCoordinator &)> step);
    [[nodiscard]] WindowFactory::SessionAction weakly(std::function<void(FocusCoordinator &, const focuskit::Session &)> step);
    [[nodiscard]] IslandHost::Actions islandActions();
    /** Where opening the island shows the planner window instead (no session runs and the island
        cannot take the keyboard). */
    [[nodiscard]] bool opensPlannerWindow() const;
    /** After the planner started a session: tracking on as the settings say, the planner window
        closed, and the island collapsed, unless the start came from the keyboard in the expanded
        island: then it stays open with the keyboard on the running session. */
    void sessionStartedFromPlanner(bool byKeyboard);
    /** Keeps the window in windows() until it closes. */
    std::shared_ptr<WindowHandle> trackWindow(std::unique_ptr<WindowHandle> window);
    [[nodiscard]] static bool isVisible(const std::shared_ptr<WindowHandle> &window);
    /** Sets the ticker's period for what is shown now (see startTicker). */
    void followTickerPace();
    [[nodiscard]] std::optional<double> dayStart(QDate day) const;
    /** After the rows were erased: nothing may keep showing them. */
    void erased();
    void refreshDashboardIfVisible(const std::shared_ptr<WindowHandle> &window, DashboardModel *model);

    TrackingEngine &m_engine;
    Settings &m_settings;
    WindowFactory &m_windowFactory;
    IslandHost &m_island;
    NotificationSink &m_notifications;
    // The models come before the windows, so the windows, which show them, are destroyed first.
    std::unique_ptr<FocusModel> m_model;
    PermissionsModel::Dependencies m_permissionDependencies;
    std::unique_ptr<PermissionsModel> m_permissions;
    std::unique_ptr<DailyShipModel> m_islandCargo;
    std::unique_ptr<DashboardModel> m_dashboardModel;
    std::unique_ptr<DashboardModel> m_compactDashboardModel;
    TimeChanges m_time;
    DataFileHealth m_dataFile;
    MaintenanceSchedule m_maintenance;
    EverythingDeletion m_deletion;
    UnseenSitesNotice m_unseenSites;
    ClockChangeNotifier m_clockChanges;
    bool m_islandInstalled = false;
    bool m_plannerInWindow = false;
    QTimer m_ticker;
    std::vector<std::shared_ptr<WindowHandle>> m_windows;
    std::shared_ptr<WindowHandle> m_dashboardWindow;
    std::shared_ptr<WindowHandle> m_compactDashboardWindow;
    std::shared_ptr<WindowHandle> m_plannerWindow;
};

/** "Time's up" with "<title> · <focused> focused", when notifications are on. */
void postTimeUpNotification(NotificationSink &sink, const Settings &settings, const QString &title,
                            qint64 focusedSeconds);

/** What a screen reader says when the planner started a session: "Session started: Write. Time
    remaining, 25 minutes." */
[[nodiscard]] QString sessionStartAnnouncement(const QString &title, double plannedSeconds);

/** What a screen reader says when a session ends without the user ending it (its time is up, or a
    refused end went through later): "Time's up. Write, 12 minutes focused. Its report is open." */
[[nodiscard]] QString sessionEndAnnouncement(focuskit::SessionEndReason reason, const QString &title,
                                             double focusedSeconds);

} // namespace quillmark
