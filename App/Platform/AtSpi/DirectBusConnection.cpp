#include "App/Platform/AtSpi/DirectBusConnection.h"

#include <QDBusVariant>
#include <QVariantMap>

#include <dbus/dbus.h>

namespace quillmark {

namespace {

const QString disconnectedError = QStringLiteral(DBUS_ERROR_DISCONNECTED);

QVariant readValue(DBusMessageIter *at);

QVariant readContainer(DBusMessageIter *at)
{
    DBusMessageIter inner;
    dbus_message_iter_recurse(at, &inner);
    if (dbus_message_iter_get_arg_type(at) == DBUS_TYPE_VARIANT)
        return QVariant::fromValue(QDBusVariant(readValue(&inner)));
    if (dbus_message_iter_get_arg_type(at) == DBUS_TYPE_ARRAY
        && dbus_message_iter_get_element_type(at) == DBUS_TYPE_DICT_ENTRY) {
        QVariantMap map;
        for (; dbus_message_iter_get_arg_type(&inner) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&inner)) {
            DBusMessageIter entry;
            dbus_message_iter_recurse(&inner, &entry);
            const QString key = readValue(&entry).toString();
            dbus_message_iter_next(&entry);
            map.insert(key, readValue(&entry));
        }
        return map;
    }
    // an array or a structure
    QVariantList list;
    for (; dbus_message_iter_get_arg_type(&inner) != DBUS_TYPE_INVALID; dbus_message_iter_next(&inner))
        list.append(readValue(&inner));
    return list;
}

QVariant readValue(DBusMessageIter *at)
{
    const int type = dbus_message_iter_get_arg_type(at);
    if (type == DBUS_TYPE_INVALID)
        return {};
    if (!dbus_type_is_basic(type))
        return readContainer(at);
    // Reading a descriptor hands over a copy of it to close; no call asks for one, so a peer's
    // descriptor is never taken.
    if (type == DBUS_TYPE_UNIX_FD)
        return {};
    DBusBasicValue value;
    dbus_message_iter_get_basic(at, &value);
    switch (type) {
    case DBUS_TYPE_STRING:
    case DBUS_TYPE_OBJECT_PATH:
    case DBUS_TYPE_SIGNATURE:
        return QString::fromUtf8(value.str);
    case DBUS_TYPE_BOOLEAN:
        return bool(value.bool_val);
    case DBUS_TYPE_BYTE:
        return uint(value.byt);
    case DBUS_TYPE_INT16:
        return int(value.i16);
    case DBUS_TYPE_UINT16:
        return uint(value.u16);
    case DBUS_TYPE_INT32:
        return int(value.i32);
    case DBUS_TYPE_UINT32:
        return uint(value.u32);
    case DBUS_TYPE_INT64:
        return qlonglong(value.i64);
    case DBUS_TYPE_UINT64:
        return qulonglong(value.u64);
    case DBUS_TYPE_DOUBLE:
        return value.dbl;
    default:
        return {};
    }
}

bool appendArgument(DBusMessageIter *at, const QVariant &argument)
{
    switch (argument.typeId()) {
    case QMetaType::QString: {
        const QByteArray text = argument.toString().toUtf8();
        const char *data = text.constData();
        return dbus_message_iter_append_basic(at, DBUS_TYPE_STRING, &data);
    }
    case QMetaType::Int: {
        const dbus_int32_t number = argument.toInt();
        return dbus_message_iter_append_basic(at, DBUS_TYPE_INT32, &number);
    }
    case QMetaType::UInt: {
        const dbus_uint32_t number = argument.toUInt();
        return dbus_message_iter_append_basic(at, DBUS_TYPE_UINT32, &number);
    }
    case QMetaType::Bool: {
        const dbus_bool_t truth = argument.toBool();
        return dbus_message_iter_append_basic(at, DBUS_TYPE_BOOLEAN, &truth);
    }
    default:
        Q_ASSERT_X(false, "DirectBusConnection", "an argument of a type no call takes");
        return false;
    }
}

/** The message of a call, or null when it cannot be made (no memory, a name that is not valid). */
DBusMessage *newCall(const DirectBusConnection::Call &call)
{
    const QByteArray service = call.service.toUtf8();
    const QByteArray path = call.path.toUtf8();
    const QByteArray interface = call.interface.toUtf8();
    const QByteArray method = call.method.toUtf8();
    if (!dbus_validate_bus_name(service.constData(), nullptr) || !dbus_validate_path(path.constData(), nullptr)
        || !dbus_validate_interface(interface.constData(), nullptr)
        || !dbus_validate_member(method.constData(), nullptr))
        return nullptr;
    DBusMessage *message =
        dbus_message_new_method_call(service.constData(), path.constData(), interface.constData(), method.constData());
    if (!message)
        return nullptr;
    DBusMessageIter arguments;
    dbus_message_iter_init_append(message, &arguments);
    for (const QVariant &argument : call.arguments) {
        if (!appendArgument(&arguments, argument)) {
            dbus_message_unref(message);
            return nullptr;
        }
    }
    return message;
}

DirectBusConnection::Reply replyOf(DBusMessage *message)
{
    DirectBusConnection::Reply reply;
    if (!message)
        return {std::nullopt, disconnectedError};
    if (dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_ERROR) {
        reply.error = QString::fromUtf8(dbus_message_get_error_name(message));
    } else {
        DBusMessageIter values;
        if (dbus_message_iter_init(message, &values))
            reply.value = readValue(&values);
    }
    return reply;
}

} // namespace

std::unique_ptr<DirectBusConnection> DirectBusConnection::open(const QString &address, int timeoutMs)
{
    DBusError error;
    dbus_error_init(&error);
    DBusConnection *connection = dbus_connection_open_private(address.toUtf8().constData(), &error);
    dbus_error_free(&error);
    if (!connection)
        return nullptr;
    dbus_connection_set_exit_on_disconnect(connection, false);
    std::unique_ptr<DirectBusConnection> made(new DirectBusConnection(connection));
    // the bus's Hello, with our own timeout: dbus_bus_register would wait libdbus's 25 s
    const Reply hello = made->call({QStringLiteral(DBUS_SERVICE_DBUS), QStringLiteral(DBUS_PATH_DBUS),
                                    QStringLiteral(DBUS_INTERFACE_DBUS), QStringLiteral("Hello"), {}},
                                   timeoutMs);
    if (!hello.value || hello.value->toString().isEmpty())
        return nullptr;
    made->m_uniqueName = hello.value->toString();
    return made;
}

DirectBusConnection::DirectBusConnection(DBusConnection *connection)
    : m_connection(connection)
{
}

DirectBusConnection::~DirectBusConnection()
{
    dbus_connection_close(m_connection);
    dbus_connection_unref(m_connection);
}

bool DirectBusConnection::isConnected() const
{
    return dbus_connection_get_is_connected(m_connection);
}

std::vector<DirectBusConnection::Reply> DirectBusConnection::callAll(const std::vector<Call> &calls, int timeoutMs)
{
    std::vector<DBusPendingCall *> pending(calls.size(), nullptr);
    std::vector<Reply> replies(calls.size());
    for (size_t at = 0; at < calls.size(); ++at) {
        DBusMessage *message = newCall(calls[at]);
        if (!message) {
            replies[at].error = QStringLiteral(DBUS_ERROR_INVALID_ARGS);
            continue;
        }
        // pending stays null on a connection that is gone
        if (!dbus_connection_send_with_reply(m_connection, message, &pending[at], timeoutMs))
            pending[at] = nullptr;
        dbus_message_unref(message);
        if (!pending[at])
            replies[at].error = disconnectedError;
    }
    // all are written before the first wait: their replies come back together
    dbus_connection_flush(m_connection);
    for (size_t at = 0; at < calls.size(); ++at) {
        if (!pending[at])
            continue;
        dbus_pending_call_block(pending[at]);
        DBusMessage *message = dbus_pending_call_steal_reply(pending[at]);
        replies[at] = replyOf(message);
        if (message)
            dbus_message_unref(message);
        dbus_pending_call_unref(pending[at]);
    }
    dropUnread();
    return replies;
}

DirectBusConnection::Reply DirectBusConnection::call(const Call &call, int timeoutMs)
{
    return callAll({call}, timeoutMs).front();
}

void DirectBusConnection::dropUnread()
{
    // signals the bus sends to every client (NameAcquired, NameLost) would pile up unread
    while (DBusMessage *message = dbus_connection_pop_message(m_connection))
        dbus_message_unref(message);
}

} // namespace quillmark
