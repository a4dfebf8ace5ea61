#pragma once

#include "App/Platform/InputIdleSource.h"

#include <QDBusConnection>

namespace quillmark {

/**
 * Idle time from GNOME's compositor: org.gnome.Mutter.IdleMonitor on the session bus, which hears
 * every input of a Wayland session (X through XWayland would hear only XWayland windows' input).
 * Each reading is one call to the compositor that waits at most timeoutMs.
 */
class MutterInputIdleSource : public InputIdleSource
{
public:
    static constexpr int defaultTimeoutMs = 1000;

    /** Asks the compositor once, so isAvailable() tells at once whether it answers. */
    explicit MutterInputIdleSource(QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                                   int timeoutMs = defaultTimeoutMs);

    /** Whether the last reading was answered; while it was not, each call asks again, so a
        compositor that comes back is read again. */
    [[nodiscard]] bool isAvailable() const override;
    [[nodiscard]] double idleSeconds() override;

private:
    [[nodiscard]] std::optional<double> read() const;

    QDBusConnection m_bus;
    int m_timeoutMs;
    mutable bool m_available = false;
};

} // namespace quillmark
