#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace quillmark {

class DirectBusConnection;

/**
 * The desktop's accessibility bus (AT-SPI): whether it is switched on, switching it on, and a
 * connection to it.
 *
 * The bus launcher (org.a11y.Bus on the session bus) tells the bus address and keeps the
 * org.a11y.Status switch that toolkits read when an application starts. Every call waits at most
 * timeoutMs. Thread-safe: the tab reader's worker thread and the main thread may share one.
 */
class AccessibilityBus
{
public:
    static constexpr int defaultTimeoutMs = 1000;

    explicit AccessibilityBus(QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                              int timeoutMs = defaultTimeoutMs);
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    [[nodiscard]] int timeoutMs() const { return m_timeoutMs; }
    /** The session bus the launcher is asked on. */
    [[nodiscard]] QDBusConnection sessionBus() const { return m_session; }
    /** The launcher's well-known name on the session bus: a new owner runs a new bus. */
    static constexpr const char *launcherService = "org.a11y.Bus";

    /** org.a11y.Status.IsEnabled; none when the session bus or the launcher does not answer.
        The answer is kept until the launcher says the switch changed or another launcher takes
        over (told on the thread that made this bus), so a tab read does not ask every time.
        Blocks when nothing is kept: for a worker thread. */
    [[nodiscard]] std::optional<bool> isEnabled() const;

    /** As isEnabled(), without waiting: done receives the answer on context's thread, and is not
        called once context is gone. */
    void readEnabled(QObject *context, std::function<void(std::optional<bool>)> done) const;

    /** Sets org.a11y.Status.IsEnabled to true; false when the launcher refused or did not answer.
        Blocks: for a worker thread or a tool, never the main thread. */
    bool enable();

    /** As enable(), without waiting; done receives false when the
        launcher refused or did not answer, and is not called once context is gone. There is
        deliberately no way to switch it off: other software may rely on it. */
    void enable(QObject *context, std::function<void(bool)> done);

    /** A connection to the accessibility bus, made on first use and made again when the bus
        address changed or the connection dropped; none when the bus cannot be reached. */
    [[nodiscard]] std::optional<QDBusConnection> connection();

    /** As connection(), but asks the launcher for the address first: after the launcher started
        again, the new bus is reached even before the old connection noticed that it dropped. */
    [[nodiscard]] std::optional<QDBusConnection> freshConnection();

    /** A connection of the caller's own to the bus that connection() reaches, for a worker
        thread's calls (see DirectBusConnection); none when the bus cannot be reached. Blocks. */
    [[nodiscard]] std::unique_ptr<DirectBusConnection> openDirectConnection();

    /** Grows by one each time connection() connects anew; what was learnt about the names on an
        earlier bus no longer holds. */
    [[nodiscard]] quint64 generation() const;

private:
    /** The switch may have changed: the next isEnabled() asks the launcher. */
    void forgetEnabled();
    [[nodiscard]] QDBusMessage enabledCall(const QString &method) const;
    [[nodiscard]] QDBusMessage enableCall() const;
    [[nodiscard]] std::optional<QString> address() const;
    // Connects to busAddress, dropping the connection to any other; call with m_mutex held.
    [[nodiscard]] std::optional<QDBusConnection> connectTo(const std::optional<QString> &busAddress);

    QDBusConnection m_session;
    int m_timeoutMs;
    QString m_connectionName;
    QString m_connectedAddress;
    quint64 m_generation = 0;
    // the switch as last read, and how often it was said to change (both under m_mutex)
    mutable std::optional<bool> m_enabled;
    quint64 m_enabledChanges = 0;
    mutable QMutex m_mutex;
    std::unique_ptr<QObject> m_statusWatch;
};

} // namespace quillmark
