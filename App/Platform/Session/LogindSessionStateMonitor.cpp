#include "App/Platform/Session/LogindSessionStateMonitor.h"

#include "App/Platform/Session/BusNameOwnerGate.h"
#include "App/Platform/Session/LogindSession.h"
#include "App/Platform/Session/SessionLog.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusUnixFileDescriptor>
#include <QLoggingCategory>

#include <fcntl.h>
#include <unistd.h>

namespace quillmark {

namespace {

const QString login1Service = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");
const QString sessionInterface = QStringLiteral("org.freedesktop.login1.Session");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

// Our calls are small; a service that takes longer is hung, and we must not freeze with it.
constexpr int callTimeoutMs = 1000;

struct ScreenSaverService {
    // As XDG_CURRENT_DESKTOP names the desktop that runs it.
    const char *desktop;
    const char *service;
    const char *path;
    const char *interface;
};
constexpr ScreenSaverService screenSaverServices[] = {
    {"KDE", "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver"},
    {"GNOME", "org.gnome.ScreenSaver", "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver"},
    {"X-Cinnamon", "org.cinnamon.ScreenSaver", "/org/cinnamon/ScreenSaver", "org.cinnamon.ScreenSaver"},
    {"MATE", "org.mate.ScreenSaver", "/org/mate/ScreenSaver", "org.mate.ScreenSaver"},
    {"XFCE", "org.xfce.ScreenSaver", "/org/xfce/ScreenSaver", "org.xfce.ScreenSaver"},
};

QDBusMessage call(QDBusConnection &bus, const QString &service, const QString &path, const QString &interface,
                  const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    // Asking must never start a service that is not running.
    message.setAutoStartService(false);
    return bus.call(message, QDBus::Block, callTimeoutMs);
}

} // namespace

/** One screen saver service: its ActiveChanged signal and whether it says it is active. */
class LogindSessionStateMonitor::ScreenSaverWatch : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    ScreenSaverWatch(const ScreenSaverService &service, QDBusConnection &bus, LogindSessionStateMonitor *monitor)
        : QObject(monitor), m_monitor(monitor), m_gate(bus, QString::fromLatin1(service.service))
    {
        const QString name = QString::fromLatin1(service.service);
        bus.connect(name, QString::fromLatin1(service.path), QString::fromLatin1(service.interface),
                    QStringLiteral("ActiveChanged"), this, SLOT(onActiveChanged(bool)));
        // A screen saver that quits takes its lock with it.
        auto *watcher = new QDBusServiceWatcher(name, bus, QDBusServiceWatcher::WatchForUnregistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, [this] { setActive(false); });

        if (bus.interface() && bus.interface()->isServiceRegistered(name)) {
            const QDBusMessage reply = call(bus, name, QString::fromLatin1(service.path),
                                            QString::fromLatin1(service.interface), QStringLiteral("GetActive"));
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                m_active = reply.arguments().constFirst().toBool();
        }
    }

    [[nodiscard]] bool isActive() const { return m_active; }

private Q_SLOTS:
    void onActiveChanged(bool active)
    {
        if (m_gate.admit(*this))
            setActive(active);
    }

private:
    void setActive(bool active)
    {
        m_active = active;
        m_monitor->updateLocked();
    }

    LogindSessionStateMonitor *m_monitor;
    BusNameOwnerGate m_gate;
    bool m_active = false;
};

LogindSessionStateMonitor::LogindSessionStateMonitor(QDBusConnection systemBus, QDBusConnection sessionBus,
                                                     const QStringList &currentDesktops,
                                                     std::optional<QString> sessionPath, QObject *parent)
    : SessionStateMonitor(parent), m_system(std::move(systemBus)), m_session(std::move(sessionBus))
{
    if (m_system.isConnected()) {
        m_system.connect(login1Service, login1Path, managerInterface, QStringLiteral("PrepareForSleep"), this,
                         SLOT(onPrepareForSleep(bool)));
        takeSleepDelay();
        // Each call to logind keeps the island's first frame waiting: the path is asked once per start.
        m_sessionPath = sessionPath ? *sessionPath : LogindSession::findPath(m_system);
        if (!m_sessionPath.isEmpty()) {
            m_system.connect(login1Service, m_sessionPath, propertiesInterface, QStringLiteral("PropertiesChanged"),
                             this, SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
            readLockedHint();
        }
    } else {
        qCWarning(lcSession) << "no system bus: sleep, wake and the session lock are not seen";
    }

    if (m_session.isConnected()) {
        for (const ScreenSaverService &service : screenSaverServices) {
            if (currentDesktops.contains(QLatin1String(service.desktop), Qt::CaseInsensitive))
                m_screenSavers.append(new ScreenSaverWatch(service, m_session, this));
        }
    }
    m_locked = m_lockedHint || std::any_of(m_screenSavers.cbegin(), m_screenSavers.cend(),
                                           [](const ScreenSaverWatch *s) { return s->isActive(); });
}

LogindSessionStateMonitor::~LogindSessionStateMonitor()
{
    releaseSleepDelay();
}

void LogindSessionStateMonitor::takeSleepDelay()
{
    if (m_inhibitorFd >= 0 || m_askingForDelay)
        return;
    QDBusMessage message = QDBusMessage::createMethodCall(login1Service, login1Path, managerInterface,
                                                          QStringLiteral("Inhibit"));
    message << QStringLiteral("sleep") << QStringLiteral("Quillmark")
            << QCoreApplication::translate("LogindSessionStateMonitor", "Recording the time until sleep")
            << QStringLiteral("delay");
    message.setAutoStartService(false);
    // Asked without waiting: it is asked again at each wake, when the user is back at the screen.
    m_askingForDelay = true;
    auto *watcher = new QDBusPendingCallWatcher(m_system.asyncCall(message, callTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_askingForDelay = false;
        const QDBusMessage reply = watcher->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            qCInfo(lcSession) << "cannot hold sleep back:" << reply.errorMessage();
            return;
        }
        // Granted while the machine goes to sleep: holding it now would only hold that sleep up.
        // The wake asks again.
        if (m_sleeping)
            return;
        const auto descriptor = qdbus_cast<QDBusUnixFileDescriptor>(reply.arguments().constFirst());
        // Our own copy, closed by us: closing it is what lets the machine sleep.
        if (descriptor.isValid())
            m_inhibitorFd = fcntl(descriptor.fileDescriptor(), F_DUPFD_CLOEXEC, 3);
    });
}

void LogindSessionStateMonitor::releaseSleepDelay()
{
    if (m_inhibitorFd < 0)
        return;
    ::close(m_inhibitorFd);
    m_inhibitorFd = -1;
}

void LogindSessionStateMonitor::readLockedHint()
{
    m_lockedHint = LogindSession::property(m_system, m_sessionPath, QStringLiteral("LockedHint")).toBool();
}

void LogindSessionStateMonitor::onPrepareForSleep(bool starting)
{
    if (starting) {
        m_sleeping = true;
        Q_EMIT goingToSleep();
        // Receivers ran synchronously and have written what they must.
        releaseSleepDelay();
    } else {
        m_sleeping = false;
        takeSleepDelay();
        Q_EMIT wokeUp();
    }
}

void LogindSessionStateMonitor::onSessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                                           const QStringList &invalidated)
{
    if (interface != sessionInterface)
        return;
    if (const auto it = changed.constFind(QStringLiteral("LockedHint")); it != changed.constEnd())
        m_lockedHint = it->toBool();
    else if (invalidated.contains(QStringLiteral("LockedHint")))
        readLockedHint();
    else
        return;
    updateLocked();
}

void LogindSessionStateMonitor::updateLocked()
{
    const bool locked = m_lockedHint || std::any_of(m_screenSavers.cbegin(), m_screenSavers.cend(),
                                                    [](const ScreenSaverWatch *s) { return s->isActive(); });
    if (locked == m_locked)
        return;
    m_locked = locked;
    Q_EMIT lockedChanged(m_locked);
}

} // namespace quillmark

#include "LogindSessionStateMonitor.moc"
