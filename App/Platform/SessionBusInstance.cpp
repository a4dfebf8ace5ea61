#include "App/Platform/SessionBusInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace quillmark {

SessionBusInstance::SessionBusInstance(QDBusConnection bus, QObject *parent)
    : QObject(parent)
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

bool SessionBusInstance::activateRunning(QDBusConnection bus)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(serviceName),
                                                             QString::fromLatin1(objectPath),
                                                             QString::fromLatin1(serviceName),
                                                             QStringLiteral("Activate"));
    return bus.call(call, QDBus::Block, 2000).type() == QDBusMessage::ReplyMessage;
}

void SessionBusInstance::Activate()
{
    Q_EMIT activationRequested();
}

} // namespace quillmark
