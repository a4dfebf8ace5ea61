#pragma once

#include "App/Platform/SessionStateMonitor.h"

#include <QDBusConnection>
#include <QHash>
#include <QList>
#include <QVariantMap>

#include <optional>

namespace quillmark {

/**
 * Sleep and wake from logind's PrepareForSleep on the system bus, holding a "delay" sleep
 * inhibitor so the asleep interval is written before the machine stops. The lock state is the
 * LockedHint of our own logind session (found by XDG_SESSION_ID, else by our pid: "auto" would
 * name the caller's session as the bus daemon sees it, which need not be ours), or the screen
 * saver of the desktop that runs (GNOME, KDE, Cinnamon, MATE, Xfce) saying it is active. Only that
 * desktop's own screen saver is heard (BusNameOwnerGate): any client may take another desktop's
 * name, or this one's once its screen saver left the bus.
 *
 * Without logind or a screen saver service it still works, knowing less; nothing is started on
 * the buses to find out. Reads the current state with short blocking calls at construction.
 */
class LogindSessionStateMonitor : public SessionStateMonitor
{
    Q_OBJECT

public:
    /** currentDesktops: XDG_CURRENT_DESKTOP split at ":" (DesktopSession), which names the
        desktop whose screen saver is heard; none is for a desktop not listed above. sessionPath:
        our logind session's path where the caller found it already (DesktopSession), empty for
        none; without it the monitor asks logind. */
    LogindSessionStateMonitor(QDBusConnection systemBus, QDBusConnection sessionBus,
                              const QStringList &currentDesktops, std::optional<QString> sessionPath = std::nullopt,
                              QObject *parent = nullptr);
    ~LogindSessionStateMonitor() override;

    [[nodiscard]] bool isLocked() const override { return m_locked; }
    void releaseSleepDelay() override;

    /** Whether the sleep delay inhibitor is held right now; it is asked for without waiting, at
        start and at each wake. */
    [[nodiscard]] bool holdsSleepDelay() const { return m_inhibitorFd >= 0; }
    /** Our logind session's object path; empty when logind did not tell. */
    [[nodiscard]] QString sessionPath() const { return m_sessionPath; }

private Q_SLOTS:
    void onPrepareForSleep(bool starting);
    void onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                    const QStringList &invalidated);

private:
    class ScreenSaverWatch;

    void takeSleepDelay();
    void readLockedHint();
    void updateLocked();

    QDBusConnection m_system;
    QDBusConnection m_session;
    QString m_sessionPath;
    int m_inhibitorFd = -1;
    bool m_askingForDelay = false;
    // Between PrepareForSleep(true) and (false).
    bool m_sleeping = false;
    bool m_lockedHint = false;
    bool m_locked = false;
    QList<ScreenSaverWatch *> m_screenSavers;
};

} // namespace quillmark
