#include "App/Platform/AtSpiCalls.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>

namespace quillmark {

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
// a child the toolkit has not built yet (Chromium before its tree is switched on)
const QString nullPath = QStringLiteral("/org/a11y/atspi/null");

bool isFatal(QDBusError::ErrorType type)
{
    switch (type) {
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
    case QDBusError::NoMemory:
    case QDBusError::LimitsExceeded:
        return true;
    default:
        return false;
    }
}

} // namespace

AtSpiCalls::AtSpiCalls(QDBusConnection bus, int timeoutMs, int deadlineMs)
    : m_bus(std::move(bus))
    , m_timeoutMs(timeoutMs)
    , m_deadlineMs(deadlineMs)
{
    m_clock.start();
}

std::optional<QVariant> AtSpiCalls::call(const AtSpiObject &object, const QString &interface, const QString &method,
                                         const QVariantList &args)
{
    if (m_failed)
        return std::nullopt;
    const qint64 left = m_deadlineMs - m_clock.elapsed();
    if (left <= 0) {
        m_failed = true;
        return std::nullopt;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(object.service, object.path, interface, method);
    message.setArguments(args);
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, int(std::min<qint64>(m_timeoutMs, left)));
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        return reply.arguments().constFirst();
    if (reply.type() == QDBusMessage::ErrorMessage && isFatal(QDBusError(reply).type()))
        m_failed = true;
    return std::nullopt;
}

std::optional<QList<AtSpiObject>> AtSpiCalls::children(const AtSpiObject &object, bool *unbuilt)
{
    const std::optional<QVariant> value = call(object, accessibleInterface, QStringLiteral("GetChildren"));
    if (!value || !value->canConvert<QDBusArgument>())
        return std::nullopt;
    QList<AtSpiObject> result;
    const QDBusArgument argument = value->value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QString service;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> service >> path;
        argument.endStructure();
        if (!service.isEmpty() && path.path() != nullPath)
            result.append(AtSpiObject{service, path.path()});
        else if (unbuilt)
            *unbuilt = true;
    }
    argument.endArray();
    return result;
}

std::optional<uint> AtSpiCalls::role(const AtSpiObject &object)
{
    const std::optional<QVariant> value = call(object, accessibleInterface, QStringLiteral("GetRole"));
    if (!value)
        return std::nullopt;
    return value->toUInt();
}

std::optional<uint> AtSpiCalls::states(const AtSpiObject &object)
{
    const std::optional<QVariant> value = call(object, accessibleInterface, QStringLiteral("GetState"));
    if (!value)
        return std::nullopt;
    const QList<uint> words = qdbus_cast<QList<uint>>(*value);
    if (words.isEmpty())
        return std::nullopt;
    return words.constFirst();
}

QMap<QString, QString> AtSpiCalls::attributes(const AtSpiObject &object)
{
    const std::optional<QVariant> value = call(object, accessibleInterface, QStringLiteral("GetAttributes"));
    if (!value)
        return {};
    return qdbus_cast<QMap<QString, QString>>(*value);
}

std::optional<qint64> AtSpiCalls::pid(const QString &service)
{
    const std::optional<QVariant> value =
        call(AtSpiObject{QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus")},
             QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetConnectionUnixProcessID"), {service});
    if (!value)
        return std::nullopt;
    return qint64(value->toUInt());
}

} // namespace quillmark
