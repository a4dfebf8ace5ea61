#pragma once

#include "App/Platform/NotificationSink.h"

#include <QDBusConnection>
#include <QObject>

namespace quillmark {

/**
 * Notifications through org.freedesktop.Notifications on the session bus, as app "Quillmark" with
 * the "quillmark" icon and desktop entry and the "message-new-instant" sound. Asks the server's
 * capabilities first: where the body is read as markup, it is escaped so that text the user typed
 * shows as typed. Both calls are asynchronous; a failure is logged as a warning the first time
 * and at debug level after it, and is otherwise unnoticed.
 */
class DBusNotificationSink : public QObject, public NotificationSink
{
    Q_OBJECT

public:
    explicit DBusNotificationSink(QDBusConnection sessionBus = QDBusConnection::sessionBus(), int timeoutMs = 5000,
                                  QObject *parent = nullptr);

    void post(const QString &title, const QString &body) override;

private:
    void notify(const QString &title, const QString &body);

    QDBusConnection m_bus;
    int m_timeoutMs;
    bool m_failureLogged = false;
};

} // namespace quillmark
