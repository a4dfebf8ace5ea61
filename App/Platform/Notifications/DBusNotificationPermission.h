#pragma once

#include "App/Platform/NotificationPermission.h"

#include <QDBusConnection>
#include <QObject>

namespace quillmark {

/**
 * Notifications are authorized when a notification server owns, or can be started for,
 * org.freedesktop.Notifications on the session bus; otherwise (no server, or no bus) denied.
 * Asynchronous calls with a short timeout: the main thread never waits for the bus.
 */
class DBusNotificationPermission : public QObject, public NotificationPermission
{
    Q_OBJECT

public:
    explicit DBusNotificationPermission(QDBusConnection sessionBus = QDBusConnection::sessionBus(),
                                        int timeoutMs = 1000, QObject *parent = nullptr);

    void readStatus(std::function<void(Status)> done) override;

private:
    void askActivatable(std::function<void(Status)> done);

    QDBusConnection m_bus;
    int m_timeoutMs;
};

} // namespace quillmark
