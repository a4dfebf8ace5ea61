#include "tests/App/Support/DBusMock.h"

#include <QDBusArgument>
#include <QDBusVariant>

#include <signal.h>

namespace quillmark::testsupport {

bool DBusMock::start(TestBus &bus, const QString &serviceName, const QStringList &arguments, Bus kind)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kind == Bus::system ? QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS")
                                           : QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       bus.address());
    QStringList all{"-m", "dbusmock"};
    if (kind == Bus::system)
        all << "--system";
    all << arguments;
    // Debian's python3-dbusmock belongs to the system interpreter, whatever python3 is first in PATH.
    if (!m_process.start(QStringLiteral("/usr/bin/python3"), all, environment, ChildProcess::Output::forward)) {
        m_error = m_process.errorString();
        return false;
    }
    if (!bus.waitForService(serviceName)) {
        m_error = QStringLiteral("dbusmock did not take the name %1").arg(serviceName);
        m_process.stop();
        return false;
    }
    m_serviceName = serviceName;
    m_connection = bus.connection(QStringLiteral("quillmark-dbusmock-") + serviceName);
    return true;
}

bool DBusMock::freeze()
{
    return m_process.isRunning() && ::kill(pid_t(m_process.pid()), SIGSTOP) == 0;
}

bool DBusMock::thaw()
{
    return m_process.isRunning() && ::kill(pid_t(m_process.pid()), SIGCONT) == 0;
}

QDBusMessage DBusMock::call(const QString &path, const QString &interface, const QString &method,
                            const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_serviceName, path, interface, method);
    message.setArguments(arguments);
    return m_connection.call(message, QDBus::Block, 10000);
}

QList<QVariantList> DBusMock::methodCalls(const QString &path, const QString &method)
{
    const QDBusMessage reply = call(path, QString::fromLatin1(mockInterface), QStringLiteral("GetMethodCalls"), {method});
    QList<QVariantList> calls;
    if (reply.type() != QDBusMessage::ReplyMessage)
        return calls;
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        qulonglong timestamp = 0;
        QVariantList arguments;
        list.beginStructure();
        list >> timestamp;
        list.beginArray();
        while (!list.atEnd()) {
            QDBusVariant argument;
            list >> argument;
            arguments.append(argument.variant());
        }
        list.endArray();
        list.endStructure();
        calls.append(arguments);
    }
    list.endArray();
    return calls;
}

} // namespace quillmark::testsupport
