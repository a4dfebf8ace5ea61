#include "App/Platform/Session/LogindSession.h"

#include "App/Platform/Session/SessionLog.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLoggingCategory>

namespace quillmark::LogindSession {

namespace {

const QString login1Service = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString managerInterface = QStringLiteral("org.freedesktop.login1.Manager");

// Our calls are small; a service that takes longer is hung, and we must not freeze with it.
constexpr int callTimeoutMs = 1000;

QDBusMessage call(QDBusConnection &bus, const QString &path, const QString &interface, const QString &method,
                  const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(login1Service, path, interface, method);
    message.setArguments(arguments);
    // Asking must never start a service that is not running.
    message.setAutoStartService(false);
    return bus.call(message, QDBus::Block, callTimeoutMs);
}

} // namespace

QString findPath(QDBusConnection &systemBus)
{
    if (!systemBus.isConnected())
        return {};
    const QString sessionId = qEnvironmentVariable("XDG_SESSION_ID");
    const QDBusMessage reply = sessionId.isEmpty()
        ? call(systemBus, login1Path, managerInterface, QStringLiteral("GetSessionByPID"),
               {quint32(QCoreApplication::applicationPid())})
        : call(systemBus, login1Path, managerInterface, QStringLiteral("GetSession"), {sessionId});
    QString path;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        path = qdbus_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
    if (path.isEmpty())
        qCInfo(lcSession) << "no logind session of ours:" << reply.errorMessage();
    return path;
}

QVariant property(QDBusConnection &systemBus, const QString &path, const QString &name)
{
    const QDBusMessage reply = call(systemBus, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {QStringLiteral("org.freedesktop.login1.Session"), name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QDBusVariant>(reply.arguments().constFirst()).variant();
}

} // namespace quillmark::LogindSession
