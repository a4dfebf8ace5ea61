#pragma once

#include "App/Platform/Session/DesktopSession.h"
#include "FocusKit/Storage/Files/DatabaseLocation.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace focuskit {
class AppDatabase;
class SteadyClock;
} // namespace focuskit

namespace quillmark {

class DesktopServices;
class SessionStateMonitor;
class SingleInstanceLock;
class TabPoller;
class TrackingEngine;
class WorkspaceActivitySource;

/** How the focus stack is built; the defaults are the application's. */
struct FocusStackOptions
{
    focuskit::DatabaseLocation location = focuskit::DatabaseLocation::production();
    /** The session's facts, when the caller read them already; read at build otherwise. */
    std::optional<DesktopSession> session;
    double idleThresholdSeconds = 120;
    double idlePollSeconds = 5;
    double heartbeatSeconds = 30;
    /** The browser side's tab poller (a BrowserTabPoller); the composition root provides it, since
        it also owns the user's browser consent. Without it browsers are named but never read. */
    std::function<std::unique_ptr<TabPoller>()> makeTabPoller;
};

/**
 * What records activity: the per-user tracker lock, the database, the desktop services (front
 * window and idle time as the session offers them, logind), the activity source and the tracking
 * engine. Members are torn down in the reverse order of building, the engine first. Main thread
 * only.
 */
class FocusStack
{
public:
    /**
     * Takes the lock (a second tracker of the same user fails here, with a message for the user),
     * opens and migrates the database, creates the services and the source, then the engine, which
     * runs crash recovery. Throws the first failure; nothing of the stack stays then.
     */
    static std::unique_ptr<FocusStack> build(const FocusStackOptions &options = {});
    ~FocusStack();

    [[nodiscard]] TrackingEngine &engine() { return *m_engine; }
    [[nodiscard]] focuskit::AppDatabase &database() { return *m_database; }
    [[nodiscard]] WorkspaceActivitySource &source() { return *m_source; }
    /** Screen lock, sleep and wake, as the tracker sees them. */
    [[nodiscard]] const SessionStateMonitor &sessionState() const { return *m_session; }

private:
    FocusStack() = default;

    std::unique_ptr<SingleInstanceLock> m_lock;
    std::unique_ptr<focuskit::SteadyClock> m_clock; // every "now" of the stack
    std::unique_ptr<focuskit::AppDatabase> m_database;
    std::unique_ptr<DesktopServices> m_desktop;
    std::unique_ptr<SessionStateMonitor> m_session;
    std::unique_ptr<TabPoller> m_tabs;
    std::unique_ptr<WorkspaceActivitySource> m_source;
    std::unique_ptr<TrackingEngine> m_engine;
};

/**
 * Owns the process-wide focus stack on behalf of the composition root. While one exists,
 * sharedTrackingEngine() builds the stack through it and setFocusStackOptions() sets its options;
 * without one the accessor answers none. Make it after the application object and release it
 * before: tracking stops when the event loop ends, or at the latest when this goes, and the stack
 * is torn down while Qt still runs. At most one exists at a time. Main thread only.
 */
class SharedFocusStack
{
public:
    explicit SharedFocusStack(FocusStackOptions options = {});
    /** Stops tracking at this moment and settles what waits (TrackingEngine::settleBeforeExit),
        then tears the stack down. */
    ~SharedFocusStack();
    SharedFocusStack(const SharedFocusStack &) = delete;
    SharedFocusStack &operator=(const SharedFocusStack &) = delete;

    /** Takes effect at the next attempt to build the stack. */
    void setOptions(const FocusStackOptions &options) { m_options = options; }
    /** The engine, building the stack on first use; nullptr when building fails, with the reason in
        error(). A failure is not remembered: the next call tries again. */
    [[nodiscard]] TrackingEngine *engine();
    /** Why the last attempt to build the stack failed, in words for the user; none after a
        successful build. */
    [[nodiscard]] std::optional<QString> error() const { return m_error; }
    /** The last attempt failed only because another program held the database: worth waiting for. */
    [[nodiscard]] bool errorIsBusy() const { return m_errorIsBusy; }
    /** The built stack's lock, sleep and wake monitor; nullptr while no stack is built. */
    [[nodiscard]] const SessionStateMonitor *sessionState() const { return m_stack ? &m_stack->sessionState() : nullptr; }

private:
    FocusStackOptions m_options;
    std::unique_ptr<FocusStack> m_stack;
    std::optional<QString> m_error;
    bool m_errorIsBusy = false;
};

/** Options for the stack of the live SharedFocusStack; does nothing without one. */
void setFocusStackOptions(const FocusStackOptions &options);

/** The live SharedFocusStack's engine, building the stack on first use; nullptr when building
    fails, with the reason in focusStackError(), and when no SharedFocusStack exists. */
TrackingEngine *sharedTrackingEngine();

/** The live SharedFocusStack's lock, sleep and wake monitor; nullptr while it has built no stack,
    and without a SharedFocusStack. */
const SessionStateMonitor *sharedSessionStateMonitor();

/** Why the live SharedFocusStack's last attempt to build the stack failed; none after a
    successful build and without a SharedFocusStack. */
std::optional<QString> focusStackError();

} // namespace quillmark
