#include "App/Platform/AtSpi/AtSpiCalls.h"

#include "App/Platform/AtSpi/DirectBusConnection.h"

#include <QStringList>

namespace quillmark {

namespace {

const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");
// a child the toolkit has not built yet (Chromium before its tree is switched on)
const QString nullPath = QStringLiteral("/org/a11y/atspi/null");

/** Errors that end the whole read: the application or the bus does not answer or is gone. */
bool isFatal(const QString &error)
{
    static const QStringList fatal = {
        QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
        QStringLiteral("org.freedesktop.DBus.Error.Timeout"),
        QStringLiteral("org.freedesktop.DBus.Error.TimedOut"),
        QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
        QStringLiteral("org.freedesktop.DBus.Error.NoServer"),
        QStringLiteral("org.freedesktop.DBus.Error.NoMemory"),
        QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"),
    };
    return fatal.contains(error);
}

} // namespace

AtSpiCalls::AtSpiCalls(DirectBusConnection &bus, int timeoutMs, int deadlineMs)
    : m_bus(bus)
    , m_timeoutMs(timeoutMs)
    , m_deadlineMs(deadlineMs)
{
    m_clock.start();
}

std::optional<QVariant> AtSpiCalls::call(const AtSpiObject &object, const QString &interface, const QString &method,
                                         const QVariantList &args)
{
    return callAll({Request{object, interface, method, args}}).front();
}

std::vector<std::optional<QVariant>> AtSpiCalls::callAll(const std::vector<Request> &requests)
{
    std::vector<std::optional<QVariant>> values(requests.size());
    if (m_failed)
        return values;
    const qint64 left = m_deadlineMs - m_clock.elapsed();
    if (left <= 0) {
        m_failed = true;
        return values;
    }
    std::vector<DirectBusConnection::Call> calls;
    calls.reserve(requests.size());
    for (const Request &request : requests)
        calls.push_back({request.object.service, request.object.path, request.interface, request.method, request.args});
    const std::vector<DirectBusConnection::Reply> replies =
        m_bus.callAll(calls, int(std::min<qint64>(m_timeoutMs, left)));
    for (size_t at = 0; at < replies.size(); ++at) {
        if (isFatal(replies[at].error))
            m_failed = true;
        values[at] = replies[at].value;
    }
    if (m_failed)
        return std::vector<std::optional<QVariant>>(requests.size());
    return values;
}

AtSpiCalls::Request AtSpiCalls::childrenRequest(const AtSpiObject &object)
{
    return {object, accessibleInterface, QStringLiteral("GetChildren"), {}};
}

AtSpiCalls::Request AtSpiCalls::statesRequest(const AtSpiObject &object)
{
    return {object, accessibleInterface, QStringLiteral("GetState"), {}};
}

std::optional<QList<AtSpiObject>> AtSpiCalls::children(const AtSpiObject &object, bool *unbuilt)
{
    return childrenFrom(callAll({childrenRequest(object)}).front(), unbuilt);
}

std::optional<QList<AtSpiObject>> AtSpiCalls::childrenFrom(const std::optional<QVariant> &reply, bool *unbuilt)
{
    if (!reply || reply->typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<AtSpiObject> result;
    for (const QVariant &child : reply->toList()) {
        // (service, path)
        const QVariantList reference = child.toList();
        const QString service = reference.value(0).toString();
        const QString path = reference.value(1).toString();
        if (!service.isEmpty() && !path.isEmpty() && path != nullPath)
            result.append(AtSpiObject{service, path});
        else if (unbuilt)
            *unbuilt = true;
    }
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
    return statesFrom(callAll({statesRequest(object)}).front());
}

std::optional<uint> AtSpiCalls::statesFrom(const std::optional<QVariant> &reply)
{
    if (!reply)
        return std::nullopt;
    const QVariantList words = reply->toList();
    if (words.isEmpty())
        return std::nullopt;
    return words.constFirst().toUInt();
}

QMap<QString, QString> AtSpiCalls::attributes(const AtSpiObject &object)
{
    const std::optional<QVariant> value = call(object, accessibleInterface, QStringLiteral("GetAttributes"));
    if (!value)
        return {};
    QMap<QString, QString> attributes;
    const QVariantMap map = value->toMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        attributes.insert(it.key(), it.value().toString());
    return attributes;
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
