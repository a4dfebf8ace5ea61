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
 * waits on the compositor. Only the first reading of the idle time waits (timeoutMs at most),
 * because the idle source is chosen by it. Main thread.
 */
class MutterInputIdleSource : public QObject, public InputIdleSource
{
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 1000;

    /** Asks the compositor once and waits, so isAvailable() tells at once whether it answers. */
    explicit MutterInputIdleSource(double thresholdSeconds, QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                                   int timeoutMs = defaultTimeoutMs);

    /** Whether the compositor is there and has taken our watch; while it is not, each call asks
        again, so a compositor that comes back is watched again. */
    [[nodiscard]] bool isAvailable() const override;
    /** 0 while the compositor is not there. */
    [[nodiscard]] double idleSeconds() override;

private Q_SLOTS:
    void handleWatchFired(uint id);

private:
    void ask();
    void start(const QDBusMessage &idleTimeReply);
    void addWatch(const QString &method, const QVariantList &arguments, std::optional<uint> &id);
    void lose();

    QDBusConnection m_bus;
    int m_timeoutMs;
    IdleNotices m_notices;
    QDBusServiceWatcher m_owner;
    bool m_asking = false;
    bool m_available = false;
    std::optional<uint> m_idleWatch;
    std::optional<uint> m_activeWatch;
};

} // namespace quillmark
