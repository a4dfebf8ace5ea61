#pragma once

#include "App/Platform/FrontmostAppMonitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <optional>

class QDBusServiceWatcher;

namespace quillmark {

class AccessibilityBus;
class InstalledApps;

/**
 * The front application from window activation on the accessibility bus (AT-SPI), for a Wayland
 * session whose compositor tells no one which window is active (GNOME).
 *
 * Toolkits announce "window:activate" / "window:deactivate" and "object:state-changed:active" for
 * their own windows once someone has registered for those events. The announcing bus name gives
 * the process (GetConnectionUnixProcessID), and the process and the application's accessible name
 * give the app, as the X11 path names it.
 *
 * What it cannot see: applications that do not speak AT-SPI (most terminals: xterm, foot; games;
 * programs built with other toolkits), and Qt, Chromium and Firefox unless the desktop's
 * accessibility switch (org.a11y.Status.IsEnabled) was on when they started. When focus leaves a
 * seen window for one of those, no activation follows the deactivation, and after settleMs the
 * front application is reported as none: time there is recorded without an app, not given to
 * the application before.
 *
 * At construction the window in front is looked for among the applications' windows (blocking,
 * at most a second and a half); after that, replies are awaited without blocking, and an
 * activation whose app is still being looked up when a newer one arrives is dropped.
 *
 * It recovers from restarts: a registry that starts again has forgotten who listens, so the events
 * are registered with it again; a bus launcher that starts again runs a new bus, which is joined
 * as at construction.
 */
class AtSpiFrontmostAppMonitor : public FrontmostAppMonitor
{
    Q_OBJECT

public:
    static constexpr int noneSettleMs = 250;

    /** bus and resolver must outlive the monitor. Registers for the events at once. */
    AtSpiFrontmostAppMonitor(AccessibilityBus &bus, InstalledApps &resolver, int settleMs = noneSettleMs,
                             QObject *parent = nullptr);
    ~AtSpiFrontmostAppMonitor() override;

    /** The accessibility bus answered and the registry took the registration. */
    [[nodiscard]] bool isAvailable() const override { return m_available; }
    [[nodiscard]] std::optional<AppIdentity> current() const override { return m_current; }

private Q_SLOTS:
    void handleActivate(const QDBusMessage &message);
    void handleDeactivate(const QDBusMessage &message);
    void handleStateChanged(const QDBusMessage &message);

private:
    // What is learnt once per application connection: bus names are never reused on one bus.
    struct Sender {
        std::optional<qint64> pid;
        QString name;
    };

    // Hears window activation on connection (the accessibility bus as it is now); unavailable
    // when there is none or its registry refuses.
    void listen(const std::optional<QDBusConnection> &connection);
    [[nodiscard]] bool registerEvents();
    void registryOwnerChanged(const QString &newOwner);
    void findActiveWindow();
    void activated(const QString &service, const QString &path);
    void deactivated(const QString &service, const QString &path);
    void lookUp(const QString &service, quint64 activation);
    void resolved(const Sender &sender, quint64 activation);
    void settleNone();

    AccessibilityBus &m_bus;
    InstalledApps &m_resolver;
    std::optional<QDBusConnection> m_connection;
    // The bus's generation (AccessibilityBus::generation) the events are matched on.
    quint64 m_listenedGeneration = 0;
    QPointer<QDBusServiceWatcher> m_registryWatcher;
    // The registry's unique name when it took our registration.
    QString m_registryOwner;
    // The registry went and our registration is on its way to the one it starts.
    bool m_registryStarting = false;
    bool m_available = false;
    std::optional<AppIdentity> m_current;
    // The window that announced itself active last, as the events tell it (the app behind it may
    // still be looked up); empty once it announced its deactivation.
    QString m_activeService;
    QString m_activePath;
    quint64 m_activation = 0;
    QHash<QString, Sender> m_senders;
    QTimer m_noneTimer;
};

} // namespace quillmark
