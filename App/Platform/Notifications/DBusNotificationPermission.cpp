#include "App/Platform/Notifications/DBusNotificationPermission.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace quillmark {

namespace {

const QString notificationsService = QStringLiteral("org.freedesktop.Notifications");

QDBusMessage busCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

} // namespace

DBusNotificationPermission::DBusNotificationPermission(QDBusConnection sessionBus, int timeoutMs, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(sessionBus))
    , m_timeoutMs(timeoutMs)
{
}

void DBusNotificationPermission::readStatus(std::function<void(Status)> done)
{
    if (!m_bus.isConnected()) {
        done(Status::denied);
        return;
    }
    QDBusMessage hasOwner = busCall(QStringLiteral("NameHasOwner"));
    hasOwner << notificationsService;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(hasOwner, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, done](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<bool> reply = *call;
        if (reply.isValid() && reply.value()) {
            done(Status::authorized);
            return;
        }
        askActivatable(done);
    });
}

void DBusNotificationPermission::askActivatable(std::function<void(Status)> done)
{
    auto *watcher =
        new QDBusPendingCallWatcher(m_bus.asyncCall(busCall(QStringLiteral("ListActivatableNames")), m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [done](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QStringList> reply = *call;
        done(reply.isValid() && reply.value().contains(notificationsService) ? Status::authorized : Status::denied);
    });
}

} // namespace quillmark
