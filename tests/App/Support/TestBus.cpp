#include "tests/App/Support/TestBus.h"

#include "tests/App/Support/Waits.h"

#include <QDBusConnectionInterface>
#include <QFile>

namespace quillmark::testsupport {

namespace {

// A bus that anyone of ours may use, with no service directories: nothing is ever started on
// demand, so a test sees only the services it started itself.
constexpr char busConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

TestBus::~TestBus()
{
    stop();
}

bool TestBus::start()
{
    const QString configPath = m_configDir.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    if (!m_configDir.isValid() || !config.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the bus configuration");
        return false;
    }
    config.write(QString::fromLatin1(busConfig).arg(m_configDir.path()).toUtf8());
    config.close();

    if (!m_daemon.start(QStringLiteral("dbus-daemon"),
                        {"--config-file=" + configPath, "--nofork", "--nopidfile", "--print-address=1"})) {
        m_error = m_daemon.errorString();
        return false;
    }
    m_address = m_daemon.readLine().value_or(QString());
    if (m_address.isEmpty()) {
        m_error = QStringLiteral("dbus-daemon did not report its address");
        m_daemon.stop();
        return false;
    }
    return true;
}

void TestBus::stop()
{
    for (const QString &name : std::as_const(m_connectionNames))
        QDBusConnection::disconnectFromBus(name);
    m_connectionNames.clear();
    m_daemon.stop();
    m_address.clear();
}

QDBusConnection TestBus::connection(const QString &name)
{
    if (!m_connectionNames.contains(name))
        m_connectionNames << name;
    return QDBusConnection::connectToBus(m_address, name);
}

bool TestBus::waitForService(const QString &serviceName, int timeoutMs)
{
    QDBusConnection bus = connection(QStringLiteral("quillmark-testbus-watch-") + m_address);
    return waitFor([&] { return bus.interface() && bus.interface()->isServiceRegistered(serviceName); }, timeoutMs);
}

} // namespace quillmark::testsupport
