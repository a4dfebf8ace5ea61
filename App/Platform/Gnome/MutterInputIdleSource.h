#pragma once

#include "App/Platform/IdleNotices.h"
#include "App/Platform/InputIdleSource.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>

#include <optional>

class QDBusMessage;

namespace quillmark {

/**
 * Idle time from GNOME's compositor: org.gnome.Mutter.IdleMonitor on the session bus, which hears
 * every input of a Wayland session (X through XWayland would hear only XWayland windows' input).
 *
 * The compositor is told the threshold once (an idle watch) and says when it is reached; after
 * that, a watch for the user's return says when input comes back. Both notices come the moment
 * they happen, so idleness begins at the last input and ends at the next, and a reading never
 * waits on the compositor. Only the first question waits (timeoutMs at most), because the idle
 * source is chosen by its answer; a compositor that is there but answers later counts as there,
 * with the user active until its answer comes. Main thread.
 */
class MutterInputIdleSource : public QObject, public InputIdleSource
{
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 1000;

    /** Asks the compositor and waits up to timeoutMs, so isAvailable() tells at once whether it
        is there. */
    explicit MutterInputIdleSource(double thresholdSeconds, QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                                   int timeoutMs = defaultTimeoutMs);

    /** Whether the compositor is there and offers idle time; one that comes back after it went
        away is asked and watched again. */
    [[nodiscard]] bool isAvailable() const override;
    /** 0 while the compositor is not there. */
    [[nodiscard]] double idleSeconds() override;

private Q_SLOTS:
    void handleWatchFired(uint id);

private:
    void ask();
    bool start(const QDBusMessage &idleTimeReply);
    void addWatch(const QString &method, const QVariantList &arguments, std::optional<uint> &id);
    void lose();

    QDBusConnection m_bus;
    IdleNotices m_notices;
    QDBusServiceWatcher m_owner;
    bool m_asking = false;
    bool m_available = false;
    std::optional<uint> m_idleWatch;
    std::optional<uint> m_activeWatch;
};

} // namespace quillmark
