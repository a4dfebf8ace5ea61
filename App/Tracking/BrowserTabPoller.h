#pragma once

#include "App/Tracking/TabPoller.h"

#include <QObject>
#include <QTimer>

#include <memory>

namespace quillmark {

class AccessibilityBus;
class AutomationPermission;
class BrowserURLReader;

/**
 * Reads the site of the frontmost readable browser once per interval and reports it when it
 * changes, and after the first read of a browser. Main thread only.
 *
 * At most one read is in flight: a tick that finds one running is skipped, not queued, so a
 * hanging browser never piles up reads. A read that returns after the poller was stopped or
 * moved to another browser is dropped. Starting on another browser resets the reader, so a
 * browser given up earlier is tried again when it comes back to the front.
 */
class BrowserTabPoller : public QObject, public TabPoller
{
    Q_OBJECT

public:
    static constexpr int defaultIntervalMs = 1000;

    BrowserTabPoller(std::unique_ptr<BrowserURLReader> reader, int intervalMs = defaultIntervalMs,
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
    [[nodiscard]] int pollIntervalMs() const override { return m_timer.interval(); }

    /** The browser being polled; none while stopped. */
    [[nodiscard]] const std::optional<AppIdentity> &target() const { return m_target; }
    [[nodiscard]] bool isReading() const { return m_isReading; }

    /** What every tick of the timer does: starts a read unless one is in flight or nothing is
        polled. Public so tests can tick without waiting for the timer. */
    void poll();

private:
    std::unique_ptr<BrowserURLReader> m_reader;
    QTimer m_timer;
    std::optional<AppIdentity> m_target;
    std::optional<focuskit::Site> m_lastSite;
    bool m_isReading = false;
    bool m_hasRead = false; // of the current target
};

} // namespace quillmark
