#include "App/Tracking/WorkspaceActivitySource.h"

#include "App/Platform/FrontmostAppMonitor.h"
#include "App/Platform/InputIdleSource.h"
#include "App/Platform/SessionStateMonitor.h"
#include "App/Tracking/TabPoller.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

using focuskit::ActivitySnapshot;
using focuskit::ActivityState;

namespace quillmark {

namespace {
void assertMainThread()
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
}
} // namespace

WorkspaceActivitySource::WorkspaceActivitySource(FrontmostAppMonitor &frontmost, InputIdleSource &input,
                                                 SessionStateMonitor &session, TabPoller &tabs, focuskit::Clock now,
                                                 double idleThresholdSeconds, double idlePollSeconds, QObject *parent)
    : QObject(parent)
    , m_frontmost(frontmost)
    , m_input(input)
    , m_session(session)
    , m_tabs(tabs)
    , m_now(std::move(now))
    , m_idle(
          [&input]() -> std::optional<double> {
              if (!input.isAvailable())
                  return std::nullopt;
              return input.idleSeconds();
          },
          m_now, idleThresholdSeconds, idlePollSeconds)
{
    m_siteWait.setSingleShot(true);
    connect(&frontmost, &FrontmostAppMonitor::availabilityChanged, this, [this] {
        if (onAvailabilityChange)
            onAvailabilityChange();
    });
    connect(&m_siteWait, &QTimer::timeout, this, &WorkspaceActivitySource::sendWaiting);
}

WorkspaceActivitySource::~WorkspaceActivitySource()
{
    stop();
}

std::optional<QString> WorkspaceActivitySource::unavailableReason() const
{
    if (!m_frontmost.isAvailable())
        return m_frontmost.unavailableReason();
    // Without idle time every absence would count as time at work.
    if (!m_input.isAvailable())
        return tr("Quillmark cannot tell when you step away (this desktop does not report idle time), so it "
                  "records nothing rather than count time away as active.");
    return std::nullopt;
}

QString WorkspaceActivitySource::blindSpots() const
{
    return m_frontmost.blindSpots();
}

bool WorkspaceActivitySource::hasMissedAnApp() const
{
    return m_frontmost.hasMissedAnApp();
}

void WorkspaceActivitySource::start()
{
    assertMainThread();
    stop();

    // The lock may predate this run, and a machine that runs this code is awake.
    m_isLocked = m_session.isLocked();
    m_isAsleep = false;

    // Direct connections: the sleep delay is released once these receivers return, so the asleep
    // interval is written before the machine sleeps.
    m_connections = {
        connect(&m_frontmost, &FrontmostAppMonitor::frontmostAppChanged, this,
                &WorkspaceActivitySource::handleActivation, Qt::DirectConnection),
        connect(&m_session, &SessionStateMonitor::goingToSleep, this, &WorkspaceActivitySource::handleSleep,
                Qt::DirectConnection),
        connect(&m_session, &SessionStateMonitor::wokeUp, this, &WorkspaceActivitySource::handleWake,
                Qt::DirectConnection),
        connect(&m_session, &SessionStateMonitor::lockedChanged, this, &WorkspaceActivitySource::handleLockChange,
                Qt::DirectConnection),
    };
    m_idle.onChange = [this](const IdleMonitor::Event &event) { handleIdleEvent(event); };
    m_idle.start();
    // A source told of idleness is read at once, not at the next poll: dates and rows stay exact.
    m_input.onChange = [this] { m_idle.poll(); };
    m_tabs.onSiteChange = [this](const std::optional<focuskit::Site> &) { handleSiteChange(); };
    retarget();
    emitSnapshot(m_now());
}

void WorkspaceActivitySource::stop()
{
    sendWaiting();
    m_idle.stop();
    m_input.onChange = nullptr;
    m_tabs.stop();
    m_tabs.onSiteChange = nullptr;
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void WorkspaceActivitySource::handleActivation()
{
    assertMainThread();
    if (m_isIdle && m_idle.hadRecentInput())
        m_isIdle = false;
    retarget();
    emitSnapshot(m_now());
}

void WorkspaceActivitySource::handleSleep()
{
    assertMainThread();
    m_isAsleep = true;
    retarget();
    emitSnapshot(m_now());
}

void WorkspaceActivitySource::handleWake()
{
    assertMainThread();
    m_isAsleep = false;
    retarget();
    emitSnapshot(m_now());
}

void WorkspaceActivitySource::handleLockChange(bool locked)
{
    assertMainThread();
    m_isLocked = locked;
    retarget();
    emitSnapshot(m_now());
}

void WorkspaceActivitySource::handleIdleEvent(const IdleMonitor::Event &event)
{
    m_isIdle = event.isIdle;
    retarget();
    emitSnapshot(event.at);
}

void WorkspaceActivitySource::handleSiteChange()
{
    assertMainThread();
    // The poller has already stored the new site; emitting reads it from there.
    if (!m_waiting) {
        emitSnapshot(m_now());
        return;
    }
    const ActivitySnapshot waiting = *std::exchange(m_waiting, std::nullopt);
    m_siteWait.stop();
    send(ActivitySnapshot(waiting.at(), waiting.state(), waiting.bundleID(), waiting.appName(), m_tabs.lastSite(),
                          waiting.isBrowser()));
}

void WorkspaceActivitySource::retarget()
{
    if (m_isAsleep || m_isLocked || m_isIdle) {
        m_tabs.stop();
        return;
    }
    const std::optional<AppIdentity> front = m_frontmost.current();
    if (front && front->bundleId && m_tabs.isReadable(*front->bundleId))
        m_tabs.start(*front);
    else
        m_tabs.stop();
}

void WorkspaceActivitySource::emitSnapshot(double at)
{
    if (!onChange)
        return;
    if (m_isAsleep || m_isLocked || m_isIdle) {
        const ActivityState state = m_isAsleep ? ActivityState::asleep
            : m_isLocked                       ? ActivityState::locked
                                               : ActivityState::idle;
        send(ActivitySnapshot(state, at));
        return;
    }
    const std::optional<AppIdentity> front = m_frontmost.current();
    if (!front) {
        send(ActivitySnapshot(at, ActivityState::active, std::nullopt, std::nullopt, std::nullopt, false));
        return;
    }
    const bool isBrowser = front->bundleId && m_tabs.isBrowser(*front->bundleId);
    const ActivitySnapshot snapshot(at, ActivityState::active, front->bundleId, front->name,
                                    isBrowser ? m_tabs.lastSite() : std::nullopt, isBrowser);
    if (!isBrowser || !m_tabs.isAwaitingFirstRead()) {
        send(snapshot);
        return;
    }
    // The same browser again while its first read is out: the earlier instant stands.
    if (m_waiting && m_waiting->bundleID() == snapshot.bundleID())
        return;
    sendWaiting();
    m_waiting = snapshot;
    m_siteWait.start(m_tabs.firstReadWaitMs());
}

void WorkspaceActivitySource::send(const ActivitySnapshot &snapshot)
{
    sendWaiting();
    if (onChange)
        onChange(snapshot);
}

void WorkspaceActivitySource::sendWaiting()
{
    m_siteWait.stop();
    if (const std::optional<ActivitySnapshot> waiting = std::exchange(m_waiting, std::nullopt); waiting && onChange)
        onChange(*waiting);
}

} // namespace quillmark
