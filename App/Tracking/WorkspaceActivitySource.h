#pragma once

#include "App/Tracking/IdleMonitor.h"
#include "FocusKit/Base/Clock.h"
#include "FocusKit/Tracking/ActivitySource.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <optional>

namespace quillmark {

class FrontmostAppMonitor;
class InputIdleSource;
class SessionStateMonitor;
class TabPoller;

/**
 * Turns what the desktop reports (the front application, sleep and wake, screen lock, idleness and the
 * front browser's site) into activity snapshots. The state is asleep over locked over idle over
 * active. Main thread only; the services it watches must outlive it.
 *
 * An application coming to the front ends idleness only when the user's last input is younger than
 * the idle threshold: a window that raises itself while the user is away (a reminder, an update
 * dialog) is not the user coming back.
 *
 * A readable browser's snapshot waits for the tab reader's first read, for one poll interval at most,
 * and then carries the site it found, still dated when the browser came to the front: a switch to a
 * browser is one change, not a site-less moment followed by the site. Any other snapshot sends a
 * waiting one first; `stop` sends it too.
 */
class WorkspaceActivitySource : public QObject, public focuskit::ActivitySource
{
    Q_OBJECT
public:
    WorkspaceActivitySource(FrontmostAppMonitor &frontmost, InputIdleSource &input, SessionStateMonitor &session,
                            TabPoller &tabs, focuskit::Clock now,
                            double idleThresholdSeconds = IdleMonitor::defaultThresholdSeconds,
                            double idlePollSeconds = IdleMonitor::defaultPollIntervalSeconds,
                            QObject *parent = nullptr);
    ~WorkspaceActivitySource() override;

    /** Reads the lock state, starts watching and the idle poll, and emits a snapshot dated now. */
    void start() override;
    /** Stops watching, polling and the tab poller. The flags and `onChange` stay. */
    void stop() override;

    /** Set where the front window or the idle time cannot be known: what would be recorded then
        is wrong. */
    [[nodiscard]] std::optional<QString> unavailableReason() const override;
    /** The front-window source's blind spots (FrontmostAppMonitor::blindSpots). */
    [[nodiscard]] QString blindSpots() const override;
    /** FrontmostAppMonitor::hasMissedAnApp. */
    [[nodiscard]] bool hasMissedAnApp() const override;

    [[nodiscard]] bool isIdle() const { return m_isIdle; }
    [[nodiscard]] bool isLocked() const { return m_isLocked; }
    [[nodiscard]] bool isAsleep() const { return m_isAsleep; }
    [[nodiscard]] bool isWatching() const { return !m_connections.isEmpty(); }
    [[nodiscard]] IdleMonitor &idleMonitor() { return m_idle; }

private:
    void handleActivation();
    void handleSleep();
    void handleWake();
    void handleLockChange(bool locked);
    void handleIdleEvent(const IdleMonitor::Event &event);
    void handleSiteChange();
    void retarget();
    void emitSnapshot(double at);
    void send(const focuskit::ActivitySnapshot &snapshot);
    void sendWaiting();

    FrontmostAppMonitor &m_frontmost;
    InputIdleSource &m_input;
    SessionStateMonitor &m_session;
    TabPoller &m_tabs;
    focuskit::Clock m_now;
    IdleMonitor m_idle;
    QList<QMetaObject::Connection> m_connections;
    // The browser snapshot waiting for the tab's site, and the limit of that wait.
    std::optional<focuskit::ActivitySnapshot> m_waiting;
    QTimer m_siteWait;
    bool m_isIdle = false;
    bool m_isLocked = false;
    bool m_isAsleep = false;
};

} // namespace quillmark
