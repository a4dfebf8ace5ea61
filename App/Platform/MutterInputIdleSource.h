#pragma once

#include "App/Platform/InputIdleSource.h"

#include <QDBusConnection>
#include <QObject>

#include <optional>

namespace quillmark {

/**
 * Idle time from GNOME's compositor: org.gnome.Mutter.IdleMonitor on the session bus, which hears
 * every input of a Wayland session (X through XWayland would hear only XWayland windows' input).
 *
 * Only the first reading waits (timeoutMs at most), because the idle source is chosen by it. After
 * that a reading never waits on the compositor: each call gives the last answer and asks afresh in
 * the background, so a reading lags by up to one call and errs towards "active". Main thread.
 */
class MutterInputIdleSource : public InputIdleSource
{
public:
    static constexpr int defaultTimeoutMs = 1000;

    /** Asks the compositor once and waits, so isAvailable() tells at once whether it answers. */
    explicit MutterInputIdleSource(QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                                   int timeoutMs = defaultTimeoutMs);

    /** Whether the last answer came; while it did not, each call asks again, so a compositor that
        comes back is read again. */
    [[nodiscard]] bool isAvailable() const override;
    /** The last answer (0 while the compositor does not answer); asks again in the background. */
    [[nodiscard]] double idleSeconds() override;

private:
    void ask() const;
    void take(std::optional<double> seconds) const;

    QDBusConnection m_bus;
    int m_timeoutMs;
    // Owns the watchers of calls in flight, so no answer comes after this source is gone.
    mutable QObject m_replies;
    mutable bool m_asking = false;
    mutable bool m_available = false;
    mutable double m_lastSeconds = 0.0;
};

} // namespace quillmark
