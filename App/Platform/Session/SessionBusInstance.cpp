#include "App/Platform/Session/SessionBusInstance.h"

#include "App/Platform/X11/X11StartupNotification.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace quillmark {

namespace {

const QString startupIdKey = QStringLiteral("desktop-startup-id");
const QString activationTokenKey = QStringLiteral("activation-token");
constexpr int callTimeoutMs = 2000;

QDBusMessage callOnRunning(const QString &method)
{
    return QDBusMessage::createMethodCall(QString::fromLatin1(SessionBusInstance::serviceName),
                                          QString::fromLatin1(SessionBusInstance::objectPath),
                                          QString::fromLatin1(SessionBusInstance::serviceName), method);
}

} // namespace

SessionBusInstance::SessionBusInstance(QString dataFile, QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_dataFile(std::move(dataFile))
    , m_bus(std::move(bus))
{
}

SessionBusInstance::~SessionBusInstance()
{
    if (m_registered)
        m_bus.unregisterObject(QString::fromLatin1(objectPath));
}

SessionBusInstance::Claim SessionBusInstance::claim()
{
    if (!m_bus.isConnected() || !m_bus.interface())
        return Claim::noBus;
    m_registered = m_bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportScriptableSlots);
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = m_bus.interface()->registerService(
        QString::fromLatin1(serviceName), QDBusConnectionInterface::DontQueueService,
        QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid())
        return Claim::noBus;
    return reply.value() == QDBusConnectionInterface::ServiceRegistered ? Claim::owned : Claim::takenByAnother;
}

QVariantMap SessionBusInstance::launchPlatformData()
{
    QVariantMap data;
    if (const QString id = qEnvironmentVariable("DESKTOP_STARTUP_ID"); !id.isEmpty())
        data.insert(startupIdKey, id);
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        data.insert(activationTokenKey, token);
    return data;
}

std::optional<QString> SessionBusInstance::runningDataFile(QDBusConnection bus)
{
    const QDBusReply<QString> reply = bus.call(callOnRunning(QStringLiteral("DataFile")), QDBus::Block, callTimeoutMs);
    return reply.isValid() ? std::optional<QString>(reply.value()) : std::nullopt;
}

bool SessionBusInstance::activateRunning(const QVariantMap &platformData, QDBusConnection bus)
{
    QDBusMessage call = callOnRunning(QStringLiteral("Activate"));
    call << platformData;
    const QDBusMessage reply = bus.call(call, QDBus::Block, callTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void SessionBusInstance::Activate(const QVariantMap &platformData)
{
    // Anyone on the bus may call: the token is only used when it has a token's form.
    std::optional<QByteArray> launchId = X11StartupNotification::parseId(platformData.value(startupIdKey).toString());
    if (!launchId)
        launchId = X11StartupNotification::parseId(platformData.value(activationTokenKey).toString());
    Q_EMIT activationRequested(launchId);
}

} // namespace quillmark
