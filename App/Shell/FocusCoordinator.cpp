#include "App/Shell/FocusCoordinator.h"

#include "App/Platform/NotificationSink.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shared/Text/StorageFailure.h"
#include "App/Shell/SessionDisplayTitle.h"
#include "App/Shell/Settings.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Tracking/ActivitySource.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Facade/CompactionError.h"
#include "FocusKit/Rollups/CalendarDay.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace quillmark {

namespace {

Q_LOGGING_CATEGORY(lcCoordinator, "quillmark.shell.coordinator")

std::optional<QString> idOf(const std::optional<focuskit::Session> &session)
{
    return session ? std::optional<QString>(session->id) : std::nullopt;
}

/** The permissions read whether tracking can see the desktop from the engine's own source. */
PermissionsModel::Dependencies withTrackingReason(PermissionsModel::Dependencies dependencies, TrackingEngine &engine)
{
    if (!dependencies.trackingUnavailableReason)
        dependencies.trackingUnavailableReason = [&engine] { return engine.source().unavailableReason(); };
    if (!dependencies.trackingBlindSpots)
        dependencies.trackingBlindSpots = [&engine] { return engine.source().blindSpots(); };
    if (!dependencies.trackingMissedAnApp)
        dependencies.trackingMissedAnApp = [&engine] { return engine.source().hasMissedAnApp(); };
    return dependencies;
}

} // namespace

void postTimeUpNotification(NotificationSink &sink, const Settings &settings, const QString &title,
                            qint64 focusedSeconds)
{
    if (!settings.notificationsEnabled())
        return;
    const QString focused = formatCompactDuration(double(std::max<qint64>(focusedSeconds, 0)));
    sink.post(QCoreApplication::translate("FocusCoordinator", "Time's up"),
              QCoreApplication::translate("FocusCoordinator", "%1 \u00B7 %2 focused").arg(title, focused));
}

QString sessionStartAnnouncement(const QString &title, double plannedSeconds)
{
    return QCoreApplication::translate("FocusCoordinator", "Session started: %1. Time remaining, %2.")
        .arg(title, spokenWholeMinutes(plannedSeconds));
}

QString sessionEndAnnouncement(focuskit::SessionEndReason reason, const QString &title, double focusedSeconds)
{
    const QString opening = reason == focuskit::SessionEndReason::completed
                                ? QCoreApplication::translate("FocusCoordinator", "Time's up.")
                                : QCoreApplication::translate("FocusCoordinator", "Session ended.");
    return QCoreApplication::translate("FocusCoordinator", "%1 %2, %3 focused. Its report is open.")
        .arg(opening, title, spokenWholeMinutes(focusedSeconds));
}

// Creation and the shared instance

FocusCoordinator::FocusCoordinator(TrackingEngine &engine, Services services, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_settings(services.settings)
    , m_windowFactory(services.windows)
    , m_island(services.island)
    , m_notifications(services.notifications)
    , m_calendar(services.calendar)
    , m_systemZoneId(std::move(services.systemZoneId))
    , m_lastSystemZone(m_systemZoneId ? m_systemZoneId() : QByteArray())
    , m_model(std::make_unique<FocusModel>(FocusModel::Dependencies{
          engine.database(), services.settings, std::move(services.appDisplayName), services.calendar,
          {[&engine] { return engine.writer().unwritten(); }, [&engine] { engine.writeWaiting(); }}}))
    , m_permissions(std::make_unique<PermissionsModel>(withTrackingReason(services.permissions, engine)))
    , m_maintenance(engine.database(), services.calendar)
    , m_eraser(engine.database())
    , m_plannerInWindow(services.plannerInWindow)
{
    m_maintenance.onDone = [this](const focuskit::RetentionPruner::Report &report) { maintenanceDone(report); };
    m_maintenance.onFailed = [this](const std::exception &failure) { maintenanceFailed(failure); };
    connect(&m_eraser, &EverythingEraser::finished, this, &FocusCoordinator::eraseEnded);
    connect(&m_settings, &Settings::lastMaintenanceDayChanged, this, [this] { m_maintainedDay.reset(); });
    connect(&m_clockChanges, &ClockChangeNotifier::clockSet, this, [this] {
        if (!m_eraser.isRunning())
            followClockStep();
    });
    QPointer<FocusCoordinator> self(this);
    m_permissions->onTrackingChanged = [self](bool on) {
        if (self)
            self->setTrackingEnabled(on);
    };
    // told at once, not at the next tick: the user may be about to log out
    connect(&engine, &TrackingEngine::diskFullChanged, this, &FocusCoordinator::followDiskFull);
    followDiskFull();
    followTimeZone();
    m_ticker.setInterval(tickMilliseconds);
    connect(&m_ticker, &QTimer::timeout, this, &FocusCoordinator::tick);
    for (const auto change : {&FocusModel::sessionChanged, &FocusModel::islandExpandedChanged, &FocusModel::lastErrorChanged})
        connect(m_model.get(), change, this, &FocusCoordinator::followTickerPace);
}

FocusCoordinator::~FocusCoordinator() = default;

double FocusCoordinator::now() const
{
    return m_model->database().now();
}

DailyShipModel &FocusCoordinator::islandCargo()
{
    if (!m_islandCargo)
        m_islandCargo = std::make_unique<DailyShipModel>(m_model->database(), m_calendar);
    return *m_islandCargo;
}

// The ticker

void FocusCoordinator::startTicker()
{
    m_ticker.start();
    followTickerPace();
}

void FocusCoordinator::followTickerPace()
{
    // Without a session nothing shown changes each second; a wake-up a second would only watch
    // the day, the clock, the zone and the data file, which five seconds serve as well.
    const bool everySecond = m_model->hasSession() || m_model->islandExpanded() || m_model->pendingEnd()
        || m_model->lastErrorIsFromRefresh() || isVisible(m_dashboardWindow) || isVisible(m_compactDashboardWindow);
    const int interval = everySecond ? tickMilliseconds : quietTickMilliseconds;
    // setInterval restarts a running timer: only on a change, or every call would delay the tick
    if (m_ticker.isActive() && m_ticker.interval() != interval)
        m_ticker.setInterval(interval);
}

void FocusCoordinator::tick()
{
    // The erase holds the connection on its worker: a read here would stall the main thread.
    if (m_eraser.isRunning())
        return;
    followSystemZone();
    followClockStep();
    // A refresh that failed (for instance the one right after a session was stored) left the model
    // behind the store: catch up first, or a stored hard-stop session would never be seen running.
    if (m_model->lastErrorIsFromRefresh())
        m_model->refresh();
    else
        m_model->tick();
    checkDataFile();
    runDailyMaintenanceIfNeeded();
    // An end the busy file or the full disk refused is tried again; it keeps the instant asked for.
    // Ends the user is not waiting on: their reports show without taking the keyboard.
    if (const auto &pending = m_model->pendingEnd(); pending && pending->retrying)
        endSession(pending->reason, WindowFocus::leave);
    else if (m_model->isTimeUp())
        endSession(focuskit::SessionEndReason::completed, WindowFocus::leave);
    m_island.layout();
    refreshDashboardIfVisible(m_dashboardWindow, m_dashboardModel.get());
    refreshDashboardIfVisible(m_compactDashboardWindow, m_compactDashboardModel.get());
    if (m_model->islandExpanded())
        islandCargo().refreshIfNeeded(m_model->session(), now());
    followTickerPace();
}

void FocusCoordinator::followClockStep()
{
    // A running session keeps the time it started on, so that its length, its activity and its
    // planned end stay on one timeline; the step is taken once it has ended.
    if (m_model->hasSession() || !m_engine.followClockStep())
        return;
    m_model->refresh();
}

void FocusCoordinator::refreshDashboardIfVisible(const std::shared_ptr<WindowHandle> &window, DashboardModel *model)
{
    if (isVisible(window) && model)
        model->refreshIfStale(idOf(m_model->session()), now());
}

void FocusCoordinator::followTimeZone()
{
    const QString zone = QString::fromUtf8(m_calendar.timeZone.id());
    const std::optional<QString> keyedIn = m_settings.dayKeysZone();
    if (keyedIn == zone)
        return;
    if (keyedIn) {
        try {
            m_model->database().rekeyDays(now(), m_calendar);
        } catch (const std::exception &error) {
            // the days stay as they are; the next start tries again
            qCWarning(lcCoordinator).noquote() << QStringLiteral("[Quillmark] keying the days in %1 failed: ").arg(zone)
                    + QString::fromUtf8(error.what());
            return;
        }
        m_model->refresh();
    }
    m_settings.setDayKeysZone(zone);
}

void FocusCoordinator::followSystemZone()
{
    if (!m_systemZoneId)
        return;
    const QByteArray zone = m_systemZoneId();
    if (zone == m_lastSystemZone)
        return;
    m_lastSystemZone = zone;
    const QTimeZone next(zone);
    if (!next.isValid() || next == m_calendar.timeZone)
        return;
    qCInfo(lcCoordinator).noquote() << QStringLiteral("[Quillmark] the time zone is now ") + QString::fromUtf8(zone);
    m_calendar.timeZone = next;
    m_maintainedDay.reset();
    m_model->setCalendar(m_calendar);
    m_maintenance.setCalendar(m_calendar);
    if (m_islandCargo)
        m_islandCargo->setCalendar(m_calendar);
    for (DashboardModel *dashboard : {m_dashboardModel.get(), m_compactDashboardModel.get()}) {
        if (dashboard)
            dashboard->setCalendar(m_calendar);
    }
    followTimeZone();
    m_model->refresh();
    reloadViews();
}

void FocusCoordinator::runDailyMaintenanceIfNeeded()
{
    // The day's key goes through the time zone: worked out again only once the clock leaves the
    // day already maintained (or the record of it or the zone changed).
    const double at = now();
    if (m_maintainedDay && at >= m_maintainedDay->start && at < m_maintainedDay->end)
        return;
    const QString today = focuskit::CalendarDay::key(at, m_calendar);
    if (m_settings.lastMaintenanceDay() == today) {
        m_maintainedDay = focuskit::CalendarDay::window(today, m_calendar);
        return;
    }
    if (m_maintenance.isRunning() || m_model->isDataFileGone())
        return;
    // recorded before the work, so a failing run waits for the next day instead of every tick
    m_settings.setLastMaintenanceDay(today);
    m_maintainedDay = focuskit::CalendarDay::window(today, m_calendar);
    runDailyMaintenance();
}

void FocusCoordinator::runDailyMaintenance()
{
    m_maintenance.start(now(), m_settings.retentionDays());
}

void FocusCoordinator::maintenanceDone(const focuskit::RetentionPruner::Report &report)
{
    if (report.blockedOn) {
        qCWarning(lcCoordinator).noquote() << QStringLiteral("[Quillmark] retention stopped at ") + *report.blockedOn
                + QStringLiteral(": not rolled up yet");
    }
}

void FocusCoordinator::maintenanceFailed(const std::exception &failure)
{
    const auto *error = dynamic_cast<const focuskit::DatabaseError *>(&failure);
    qCWarning(lcCoordinator).noquote() << QStringLiteral("[Quillmark] maintenance failed: ")
            + QString::fromUtf8(failure.what()) + (error ? QStringLiteral(" (") + error->detail() + u')' : QString());
    if (error && error->isDamage())
        reportDamageOnce(*error);
}

void FocusCoordinator::deleteEverything()
{
    if (m_eraser.isRunning())
        return;
    // The engine writes on every switch; stopped, it neither waits on the erase's connection nor
    // records anything the erase would have to take away. Stored directly, so the permissions'
    // tracking callback does not run.
    // The switch as it was goes into the file first: a program killed halfway finds it at the
    // next start and settles the state from what the erase left (finishInterruptedErase).
    m_settings.setTrackingBeforeErase(m_settings.trackingEnabled());
    m_settings.setTrackingEnabled(false);
    m_engine.stop(now());
    m_eraser.start();
}

void FocusCoordinator::finishInterruptedErase()
{
    const std::optional<bool> trackingBefore = m_settings.trackingBeforeErase();
    if (!trackingBefore)
        return;
    bool erased = false;
    try {
        erased = !m_model->database().holdsRecords();
    } catch (const std::exception &error) {
        // Unreadable now: leave the question for a start that can read the file.
        qCWarning(lcCoordinator).noquote() << QStringLiteral("[Quillmark] cannot tell whether the last delete finished: ")
                + QString::fromUtf8(error.what());
        return;
    }
    if (erased) {
        // The erase committed before the program stopped: say so, and tracking stays off as a
        // finished delete leaves it.
        qCWarning(lcCoordinator).noquote() << QStringLiteral("[Quillmark] the last delete finished before Quillmark stopped");
        m_settings.setTrackingEnabled(false);
        m_notifications.post(QCoreApplication::translate("FocusCoordinator", "Everything was deleted"),
                             QCoreApplication::translate("FocusCoordinator", "Quillmark stopped just after deleting "
                                                         "everything it recorded. Tracking is off until you turn "
                                                         "it back on."));
    } else {
        // Nothing was erased: everything is as it was before the delete, tracking included.
        qCWarning(lcCoordinator).noquote() << QStringLiteral("[Quillmark] the last delete was cut short; nothing was deleted");
        m_settings.setTrackingEnabled(*trackingBefore);
    }
    m_settings.setTrackingBeforeErase(std::nullopt);
}

void FocusCoordinator::eraseEnded()
{
    try {
        if (const std::exception_ptr failure = m_eraser.failure())
            std::rethrow_exception(failure);
    } catch (const focuskit::CompactionError &) {
        // erased all the same
    } catch (const std::exception &) {
        // nothing was erased
        const bool trackingBefore = m_settings.trackingBeforeErase().value_or(false);
        m_settings.setTrackingBeforeErase(std::nullopt);
        setTrackingEnabled(trackingBefore);
        return;
    }
    m_settings.setTrackingBeforeErase(std::nullopt);
    // The rows are gone: nothing may keep showing them.
    m_permissions->refresh();
    m_model->refresh();
    reloadViews();
}

void FocusCoordinator::checkDataFile()
{
    const bool gone = !m_model->database().checkFileInPlace();
    m_model->setDataFileGone(gone);
    // Once a process: the island keeps saying it while the file is gone.
    if (gone && !std::exchange(m_fileGoneReported, true)) {
        qCWarning(lcCoordinator).noquote() << QStringLiteral("[Quillmark] the data file is no longer at its path");
        m_notifications.post(QCoreApplication::translate("FocusCoordinator", "Quillmark\u2019s data file is gone"),
                             StorageFailure::dataFileGoneNotice());
    }
    if (const std::optional<QString> &log = m_model->database().setAsideLog(); log && !std::exchange(m_setAsideReported, true))
        m_notifications.post(QCoreApplication::translate("FocusCoordinator", "Quillmark kept a log file apart"),
                             StorageFailure::setAsideLogNotice(*log));
}

void FocusCoordinator::followDiskFull()
{
    const bool full = m_engine.isDiskFull();
    m_model->setDiskFull(full);
    // Once for each time the disk fills, and once when it has room again, wherever the user looks:
    // the island says it only when opened.
    if (full == m_diskFullReported)
        return;
    m_diskFullReported = full;
    if (full) {
        qCWarning(lcCoordinator).noquote() << QStringLiteral("[Quillmark] the disk is full; recording waits in memory");
        m_notifications.post(QCoreApplication::translate("FocusCoordinator", "The disk is full"),
                             StorageFailure::diskFullNotice());
    } else {
        qCInfo(lcCoordinator).noquote() << QStringLiteral("[Quillmark] the disk has room again");
        m_notifications.post(QCoreApplication::translate("FocusCoordinator", "Quillmark saved what it kept"),
                             StorageFailure::diskRoomAgainNotice());
    }
}

void FocusCoordinator::reportDamageOnce(const focuskit::DatabaseError &error)
{
    // The file is kept as it is; the text says where it is and how to recover a copy. Once a
    // process is enough: the next launch finds the damage again.
    if (std::exchange(m_damageReported, true))
        return;
    m_notifications.post(QCoreApplication::translate("FocusCoordinator", "Quillmark\u2019s database is damaged"),
                         QString::fromUtf8(error.what()));
}

void FocusCoordinator::setTrackingEnabled(bool on)
{
    m_settings.setTrackingEnabled(on);
    if (!on) {
        m_engine.stop(now());
        return;
    }
    if (m_settings.trackingEnabled() && !m_engine.isRunning())
        m_engine.start();
}

// The island

IslandHost::Actions FocusCoordinator::islandActions()
{
    const Action collapse = weakly([](FocusCoordinator &self) { self.setIslandExpanded(false); });
    IslandHost::Actions actions;
    actions.onEscape = collapse;
    actions.onDismiss = collapse;
    actions.onToggle = weakly([](FocusCoordinator &self) {
        if (self.opensPlannerWindow())
            self.openPlannerWindow();
        else
            self.setIslandExpanded(!self.m_model->islandExpanded());
    });
    actions.onEndSession = weakly([](FocusCoordinator &self) { self.endSession(focuskit::SessionEndReason::endedEarly, WindowFocus::take); });
    actions.onStartSession = weakly([](FocusCoordinator &self) { self.sessionStartedFromPlanner(); });
    actions.onOpenDashboard = weakly([](FocusCoordinator &self) { self.openCompactDashboardWindow(); });
    actions.onOpenCargoSession = weakly([](FocusCoordinator &self, const focuskit::Session &session) {
        self.setIslandExpanded(false);
        self.openSessionWindow(session);
    });
    actions.onExploreCargoDay = [self = QPointer<FocusCoordinator>(this)](QDate day) {
        if (!self)
            return;
        self->setIslandExpanded(false);
        self->openCompactDashboardWindow(day);
    };
    actions.onOpenSettings = weakly([](FocusCoordinator &self) {
        self.setIslandExpanded(false);
        if (self.onOpenSettings)
            self.onOpenSettings();
    });
    actions.onContact = weakly([](FocusCoordinator &self) {
        self.setIslandExpanded(false);
        if (self.onOpenContactPage)
            self.onOpenContactPage();
    });
    actions.onInstallUpdate = weakly([](FocusCoordinator &self) {
        self.setIslandExpanded(false);
        self.m_model->setPendingUpdateVersion(std::nullopt);
        if (self.onInstallUpdate)
            self.onInstallUpdate();
    });
    actions.onQuit = [] { QCoreApplication::quit(); };
    return actions;
}

void FocusCoordinator::installIsland()
{
    if (m_islandInstalled)
        return;
    m_islandInstalled = true;
    m_island.install(*m_model, islandCargo(), islandActions());
}

void FocusCoordinator::setIslandExpanded(bool expanded)
{
    if (m_model->islandExpanded() == expanded)
        return;
    m_model->setIslandExpanded(expanded);
    m_island.layout();
    if (expanded) {
        islandCargo().reload(m_model->session());
        m_island.expand();
    } else {
        m_island.collapse();
    }
}

void FocusCoordinator::openIslandFromKeyboard()
{
    if (opensPlannerWindow()) {
        openPlannerWindow();
        return;
    }
    setIslandExpanded(true);
    m_island.focusFirstControl();
}

bool FocusCoordinator::opensPlannerWindow() const
{
    return m_plannerInWindow && !m_model->session() && !m_model->islandExpanded();
}

void FocusCoordinator::sessionStartedFromPlanner()
{
    if (m_settings.trackingEnabled() && !m_engine.isRunning())
        m_engine.start();
    setIslandExpanded(false);
    if (m_plannerWindow)
        m_plannerWindow->close();
    // The planner that had the keyboard is gone: a screen reader says what runs now.
    if (const auto &session = m_model->session())
        m_island.announce(sessionStartAnnouncement(sessionDisplayTitle(*session), double(session->plannedSeconds)));
}

} // namespace quillmark
