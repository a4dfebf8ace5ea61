#pragma once

#include "App/Tracking/TabPoller.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <memory>

namespace quillmark {

class AccessibilityBus;
class AutomationPermission;
class BrowserURLReader;

/**
 * Reads the site of the frontmost readable browser and reports it when it changes, and after the
 * first read of a browser. Main thread only.
 *
 * It reads at once when started on a browser, then whenever the browser says its page may have
 * changed: a burst of such events gives one read, settleMs after the last of them (browsers change
 * the states read in the middle of a burst) but at most maxSettleMs after the first. A browser
 * process that has sent no event yet is also read every fallback interval, so one that sends none
 * is still followed; once it has sent one, events alone drive the reads.
 *
 * At most one read is in flight. A fallback tick that finds one running is skipped, not queued,
 * so a hanging browser never piles up reads; an event or a retarget that comes meanwhile gets one
 * read after it, so what changed is never missed. A read that returns after the poller was stopped
 * or moved to another browser is dropped. Starting on another browser resets the reader, so a
 * browser given up earlier is tried again when it comes back to the front.
 */
class BrowserTabPoller : public QObject, public TabPoller
{
    Q_OBJECT

public:
    static constexpr int defaultFallbackIntervalMs = 5000;
    static constexpr int settleMs = 250;
    static constexpr int maxSettleMs = 1000;

    BrowserTabPoller(std::unique_ptr<BrowserURLReader> reader, int fallbackIntervalMs = defaultFallbackIntervalMs,
                     QObject *parent = nullptr);
    ~BrowserTabPoller() override;

    /** The application's poller: it reads over the accessibility bus, and only browsers the
        permission allows (consent given, accessibility on). Both must outlive the poller. */
    [[nodiscard]] static std::unique_ptr<BrowserTabPoller> create(AccessibilityBus &bus,
                                                                  AutomationPermission &permission);

    [[nodiscard]] bool isBrowser(const QString &bundleId) const override;
    [[nodiscard]] bool isReadable(const QString &bundleId) const override;
    void start(const AppIdentity &app) override;
    void stop() override;
    [[nodiscard]] std::optional<focuskit::Site> lastSite() const override { return m_lastSite; }
    [[nodiscard]] bool isAwaitingFirstRead() const override { return m_target && !m_hasRead; }
    [[nodiscard]] int firstReadWaitMs() const override { return m_fallback.interval(); }

    /** The browser being read; none while stopped. */
    [[nodiscard]] const std::optional<AppIdentity> &target() const { return m_target; }
    [[nodiscard]] bool isReading() const { return m_isReading; }
    /** Whether the fallback timer runs (the browser in front has sent no event yet). */
    [[nodiscard]] bool isFallbackPolling() const { return m_fallback.isActive(); }
    /** Whether events wait for their burst to end before the read they ask for. */
    [[nodiscard]] bool isSettling() const { return m_settle.isActive(); }

    /** What every tick of the fallback timer does: starts a read unless one is in flight or
        nothing is read. Public so tests can tick without waiting for the timer. */
    void poll();

private:
    void handleEvent(const AppIdentity &from);
    /** Reads now, or right after the read in flight. */
    void readSoon();
    void finishRead(const AppIdentity &read, const std::optional<focuskit::Site> &site);

    std::unique_ptr<BrowserURLReader> m_reader;
    QTimer m_fallback;
    QTimer m_settle;
    QElapsedTimer m_burst;
    std::optional<AppIdentity> m_target;
    std::optional<focuskit::Site> m_lastSite;
    bool m_isReading = false;
    bool m_readAgain = false;
    bool m_hasRead = false; // of the current target
    // processes that sent events: they need no fallback reads. Kept across starts, since the
    // events of a window coming to the front may arrive before the start they cause.
    QSet<qint64> m_eventfulProcesses;
};

} // namespace quillmark
