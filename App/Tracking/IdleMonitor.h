#pragma once

#include "FocusKit/Base/Clock.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace quillmark {

/**
 * Detects idleness by polling the seconds since the user's last input. Lives on the main thread.
 * The first poll comes one interval after `start`, not at once; while the user is active the next
 * poll comes when the threshold would be reached without further input, never sooner than one
 * interval. An event is sent only when the monitor's own idle state changes, and that state changes
 * even when no handler is set.
 */
class IdleMonitor : public QObject
{
    Q_OBJECT
public:
    struct Event
    {
        bool isIdle = false;
        double at = 0; /**< the moment of the last input: now less the idle seconds */
        friend bool operator==(const Event &, const Event &) = default;
    };
    /** Seconds since the last input event of any kind, or none when they cannot be read. */
    using IdleSecondsReader = std::function<std::optional<double>()>;

    static constexpr double defaultThresholdSeconds = 120;
    static constexpr double defaultPollIntervalSeconds = 5;

    IdleMonitor(IdleSecondsReader idleSeconds, focuskit::Clock now, double thresholdSeconds = defaultThresholdSeconds,
                double pollIntervalSeconds = defaultPollIntervalSeconds, QObject *parent = nullptr);

    std::function<void(const Event &)> onChange;

    /** (Re)starts the poll timer. */
    void start();
    void stop();
    /** One poll: what the timer runs every interval. */
    void poll();

    [[nodiscard]] bool isPolling() const { return m_timer.isActive(); }
    [[nodiscard]] bool isIdle() const { return m_isIdle; }
    [[nodiscard]] double thresholdSeconds() const { return m_thresholdSeconds; }
    [[nodiscard]] double pollIntervalSeconds() const { return m_pollIntervalSeconds; }
    /** Seconds from the last poll to the next. */
    [[nodiscard]] double nextPollSeconds() const { return m_timer.interval() / 1000.0; }
    /** True when the last input is younger than the threshold right now. An unreadable idle time
        counts as recent input, so a broken idle source never holds the user in the idle state. */
    [[nodiscard]] bool hadRecentInput() const;

private:
    IdleSecondsReader m_idleSeconds;
    focuskit::Clock m_now;
    const double m_thresholdSeconds;
    const double m_pollIntervalSeconds;
    QTimer m_timer;
    bool m_isIdle = false;
};

} // namespace quillmark
