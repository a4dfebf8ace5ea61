#pragma once

#include "App/Platform/AtSpi/AtSpiCalls.h"
#include "App/Platform/FrontmostAppMonitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QPointer>
#include <QThreadPool>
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
 * accessibility switch (org.a11y.Status.IsEnabled) was on when they started. The frame Mutter draws
 * around an X11 window (GNOME 44 and later) is no app either: the window inside is not told. When focus leaves a
 * seen window for one of those, no activation follows the deactivation, and after settleMs the
 * front application is reported as none: time there is recorded without an app, not given to
 * the application before. The same holds when the application in front leaves the bus (it quit
 * or crashed), which announces no deactivation.
 *
 * At construction the window in front is looked for among the applications' windows (blocking,
 * at most a second and a half); after that, replies are awaited without blocking, and an
 * activation whose app is still being looked up when a newer one arrives is dropped. A search an
 * application was too slow to answer is made again on the worker thread, at growing intervals,
 * until one finishes or an activation is heard: a busy machine does not leave the app unknown
 * until the user switches windows.
 *
 * It recovers from restarts: a registry that starts again has forgotten who listens, so the events
 * are registered with it again; a bus launcher that starts again runs a new bus, which is joined
 * as at construction, but on a worker thread: the main thread goes on while the launcher, the bus
 * or the registry is slow. A join that fails (a registry that does not answer) is tried again
 * after retryMs, then at growing intervals. Destruction waits for a join under way, which each
 * call's timeout bounds.
 */
class AtSpiFrontmostAppMonitor : public FrontmostAppMonitor
{
    Q_OBJECT

public:
    static constexpr int noneSettleMs = 250;
    static constexpr int joinRetryMs = 5000;

    /** bus and resolver must outlive the monitor. Registers for the events at once. */
    AtSpiFrontmostAppMonitor(AccessibilityBus &bus, InstalledApps &resolver, int settleMs = noneSettleMs,
                             int retryMs = joinRetryMs, QObject *parent = nullptr);
    ~AtSpiFrontmostAppMonitor() override;

private Q_SLOTS:
    void handleActivate(const QDBusMessage &message);
    void handleDeactivate(const QDBusMessage &message);
    void handleStateChanged(const QDBusMessage &message);

protected:
    [[nodiscard]] bool keepsFrontWithoutWindow() const override;

private:
    // What is learnt once per application connection: bus names are never reused on one bus.
    struct Sender {
        std::optional<qint64> pid;
        QString name;
    };
    // Mutter (GNOME 44 and later) draws the frames of X11 windows in a helper process that speaks AT-SPI.
    [[nodiscard]] static bool isMutterFrame(const Sender &sender);

    // What joining the bus learnt; found off the main thread, except at construction.
    struct BusJoin {
        std::optional<QDBusConnection> connection;
        quint64 generation = 0;
    };
    struct ActiveWindowSearch {
        std::optional<AtSpiObject> window;
        bool cutShort = false; // an application did not answer in time: the window may be there
    };
    struct Registration {
        QString refusal; // why the registry did not take it; empty when it did
        QString registryOwner;
        ActiveWindowSearch search;
    };
    [[nodiscard]] static BusJoin connectToBus(AccessibilityBus &bus, bool fresh);
    /** Registers on connection and finds the window in front (bus must outlive the call). */
    [[nodiscard]] static Registration registerEvents(QDBusConnection connection, AccessibilityBus &bus);
    /** Asks each application through a connection of its own to the bus for its active window. */
    [[nodiscard]] static ActiveWindowSearch findActiveWindow(AccessibilityBus &bus);

    // Joins the bus the launcher tells now, on the worker thread.
    void rejoin(bool fresh);
    void joinedBus(const BusJoin &joined, quint64 join);
    // Matches window activation on the joined bus; false when there is none.
    [[nodiscard]] bool adopt(const BusJoin &joined);
    // activationsBefore: m_activation when the registration was sent.
    void registered(const Registration &registration, quint64 activationsBefore);
    // What a search found, unless an activation was heard since it started.
    void searched(const ActiveWindowSearch &search, quint64 activationsBefore);
    void searchAgain();
    void failed();
    void registryOwnerChanged(const QString &newOwner);
    void activated(const QString &service, const QString &path);
    void deactivated(const QString &service, const QString &path);
    void lookUp(const QString &service, quint64 activation);
    void resolved(const Sender &sender, quint64 activation);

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
    // The join under way or the last one; what an earlier one learnt comes too late.
    quint64 m_join = 0;
    bool m_joining = false;
    int m_retryMs;
    int m_nextRetryMs;
    QTimer m_retry;
    int m_nextSearchMs;
    QTimer m_searchRetry;
    // The window that announced itself active last, as the events tell it (the app behind it may
    // still be looked up); empty once it announced its deactivation.
    QString m_activeService;
    QString m_activePath;
    // Tells when the active window's application leaves the bus: one that ends (quits, crashes)
    // announces no deactivation.
    QPointer<QDBusServiceWatcher> m_activeWatcher;
    // The window the active one replaced, until it deactivates: a frame of Mutter's may have replaced it.
    QString m_replacedService;
    QString m_replacedPath;
    quint64 m_activation = 0;
    QHash<QString, Sender> m_senders;
    // Last, so it is destroyed first: it waits for a join under way, which posts to this object.
    QThreadPool m_worker;
};

} // namespace quillmark
