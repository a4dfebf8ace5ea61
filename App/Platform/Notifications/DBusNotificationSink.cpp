#include "App/Platform/Notifications/DBusNotificationSink.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

// Debug lines only when asked for (QT_LOGGING_RULES="quillmark.platform.notifications.debug=true").
Q_LOGGING_CATEGORY(lcNotifications, "quillmark.platform.notifications", QtInfoMsg)

namespace quillmark {

namespace {

QDBusMessage notificationsCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                          QStringLiteral("/org/freedesktop/Notifications"),
                                          QStringLiteral("org.freedesktop.Notifications"), method);
}

} // namespace

DBusNotificationSink::DBusNotificationSink(QDBusConnection sessionBus, int timeoutMs, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(sessionBus))
    , m_timeoutMs(timeoutMs)
{
}

void DBusNotificationSink::post(const QString &title, const QString &body)
{
    auto *watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(notificationsCall(QStringLiteral("GetCapabilities")), m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, title, body](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<QStringList> capabilities = *call;
        // Unknown capabilities: escape, since showing "&amp;" beats running markup the user typed.
        const bool markup =
            !capabilities.isValid() || capabilities.value().contains(QLatin1StringView("body-markup"));
        notify(title, markup ? body.toHtmlEscaped() : body);
    });
}

void DBusNotificationSink::notify(const QString &title, const QString &body)
{
    QDBusMessage call = notificationsCall(QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("sound-name"), QStringLiteral("message-new-instant")},
        {QStringLiteral("desktop-entry"), QStringLiteral("quillmark")},
    };
    // replaces_id 0: a new notification each time; expire_timeout -1: the server's default.
    call << QStringLiteral("Quillmark") << 0u << QStringLiteral("quillmark") << title << body << QStringList()
         << hints << -1;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *reply) {
        reply->deleteLater();
        if (!reply->isError())
            return;
        const QString line = QStringLiteral("[Quillmark] notification not shown: ") + reply->error().message();
        // A desktop without a notification service fails every time: say so once, not at every end.
        if (m_failureLogged) {
            qCDebug(lcNotifications).noquote() << line;
            return;
        }
        m_failureLogged = true;
        qCWarning(lcNotifications).noquote() << line;
    });
}

} // namespace quillmark
