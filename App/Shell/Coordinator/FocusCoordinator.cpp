#include "App/Shell/Coordinator/FocusCoordinator.h"

#include "App/Platform/NotificationSink.h"
#include "App/Shared/Text/DurationFormat.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Tracking/ActivitySource.h"
#include "FocusKit/Facade/AppDatabase.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <utility>

namespace quillmark {

namespace {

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
    , m_model(std::make_unique<FocusModel>(FocusModel::Dependencies{
          engine.database(), services.settings, std::move(services.appDisplayName), services.calendar,
          {[&engine] { return engine.writer().unwritten(); }, [&engine] { engine.writeWaiting(); }}}))
    , m_permissionDependencies(withTrackingReason(services.permissions, engine))
    , m_time({services.settings, *m_model, engine, services.calendar, std::move(services.systemZoneId),
              [this](const focuskit::Calendar &calendar) { takeNewZone(calendar); }})
    , m_dataFile({[&engine] { return engine.database().checkFileInPlace(); },
                  [&engine] { return engine.database().setAsideLog(); }},
                 services.notifications)
    , m_maintenance(services.settings, *m_model, m_dataFile, services.calendar,
                    [this](const focuskit::DatabaseError &error) { m_dataFile.reportDamageOnce(error); })
    , m_deletion({services.settings, engine, *m_model, services.notifications,
                  [this](bool on) { setTrackingEnabled(on); }, [this] { erased(); }})
    , m_unseenSites(*m_model, engine, services.permissions.automation, services.notifications)
    , m_plannerInWindow(services.plannerInWindow)
{
    connect(&m_clockChanges, &ClockChangeNotifier::clockSet, this, [this] {
        if (!m_deletion.isRunning())
            m_time.followClockStep();
    });
    // told at once, not at the next tick: the user may be about to log out
    connect(&m_dataFile, &DataFileHealth::warningChanged, this,
            [this] { m_model->setDataFileWarning(m_dataFile.warning()); });
    const auto followHoldup = [this] { m_dataFile.followHoldup(m_engine.holdup()); };
    connect(&engine, &TrackingEngine::holdupChanged, this, followHoldup);
    followHoldup();
    m_time.followTimeZone();
    m_ticker.setInterval(tickMilliseconds);
    // On whole seconds, where Qt puts every coarse timer that may move there (Pip's blink every
    // 4.2 s among them): what falls due then shares the tick's wake-up and frame. At any other
    // phase each blink woke the program and drew a frame of its own, a third of its time a second.
    m_ticker.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_ticker, &QTimer::timeout, this, &FocusCoordinator::tick);
    for (const auto change : {&FocusModel::sessionChanged, &FocusModel::lastErrorChanged})
        connect(m_model.get(), change, this, &FocusCoordinator::followTickerPace);
    connect(&m_model->islandState(), &IslandState::islandExpandedChanged, this, &FocusCoordinator::followTickerPace);
}

FocusCoordinator::~FocusCoordinator() = default;

PermissionsModel &FocusCoordinator::permissions()
{
    if (!m_permissions) {
        m_permissions = std::make_unique<PermissionsModel>(m_permissionDependencies);
        QPointer<FocusCoordinator> self(this);
        m_permissions->onTrackingChanged = [self](bool on) {
            if (self)
                self->setTrackingEnabled(on);
        };
        // a browser connected in Settings may let its websites be seen again
        connect(m_permissions.get(), &PermissionsModel::browsersChanged, &m_unseenSites, &UnseenSitesNotice::check);
    }
    return *m_permissions;
}

double FocusCoordinator::now() const
{
    return m_model->database().now();
}

DailyShipModel &FocusCoordinator::islandCargo()
{
    if (!m_islandCargo)
        m_islandCargo = std::make_unique<DailyShipModel>(m_model->database(), m_time.calendar());
    return *m_islandCargo;
}

void FocusCoordinator::startTrackingAfterIsland()
{
    if (!m_settings.trackingEnabled() || m_engine.isRunning())
        return;
    // The engine's start (the front window, the idle monitor, the first write) kept the island's
    // first frame waiting for about 11 ms; the interval it opens is still dated now.
    m_engine.startLater(now());
    afterIslandFrame(&m_engine, [engine = &m_engine] { engine->startPending(); });
}

void FocusCoordinator::afterIslandFrame(QObject *context, Action action)
{
    auto pending = std::make_shared<Action>(std::move(action));
    const auto runOnce = [pending] {
        if (const Action run = std::exchange(*pending, nullptr))
            run();
    };
    m_island.afterFirstFrame(context, runOnce);
    // An island that is never exposed draws no frame: what waits must not wait for good.
    QTimer::singleShot(islandFrameWaitMs, context, runOnce);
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
    const bool everySecond = m_model->hasSession() || m_model->islandState().islandExpanded() || m_model->pendingEnd()
        || m_model->lastErrorIsFromRefresh() || isVisible(m_dashboardWindow) || isVisible(m_compactDashboardWindow);
    const int interval = everySecond ? tickMilliseconds : quietTickMilliseconds;
    // setInterval restarts a running timer: only on a change, or every call would delay the tick
    if (m_ticker.isActive() && m_ticker.interval() != interval)
        m_ticker.setInterval(interval);
}

void FocusCoordinator::tick()
{
    // The erase holds the connection on its worker: a read here would stall the main thread.
    if (m_deletion.isRunning())
        return;
    // In this order: a new zone and a step of the clock first, as the later steps read days and
    // "now" in them; the model catches up before the end's check, which reads its running
    // session; the views last, after an end changed what they show.
    m_time.tick();
    m_model->tickOrCatchUp();
    m_dataFile.checkDataFile();
    m_engine.checkStorage();
    m_maintenance.runIfNeeded();
    // Ends the user is not waiting on: their reports show without taking the keyboard.
    if (const std::optional<focuskit::SessionEndReason> reason = m_model->dueEnd(m_engine.holdup()))
        endSession(*reason, WindowFocus::leave);
    tickViews();
    followTickerPace();
}

void FocusCoordinator::settleBeforeExit(int lockWaitMs)
{
    m_engine.stop(now());
    m_engine.settleBeforeExit(lockWaitMs);
    m_model->settleBeforeExit(lockWaitMs);
}

void FocusCoordinator::takeNewZone(const focuskit::Calendar &calendar)
{
    m_maintenance.setCalendar(calendar);
    if (m_islandCargo)
        m_islandCargo->setCalendar(calendar);
    for (DashboardModel *dashboard : {m_dashboardModel.get(), m_compactDashboardModel.get()}) {
        if (dashboard)
            dashboard->setCalendar(calendar);
    }
    reloadViews();
}

// Deleting everything and the tracking switch

void FocusCoordinator::deleteEverything()
{
    m_deletion.start();
}

void FocusCoordinator::finishInterruptedErase()
{
    // the switches were read before the settings were settled (a model not made yet reads them then)
    if (m_deletion.finishInterrupted() && m_permissions)
        m_permissions->refresh();
}

void FocusCoordinator::erased()
{
    if (m_permissions)
        m_permissions->refresh();
    m_model->refresh();
    reloadViews();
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

} // namespace quillmark
