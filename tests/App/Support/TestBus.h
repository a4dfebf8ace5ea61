#pragma once

#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/Waits.h"

#include <QDBusConnection>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace quillmark::testsupport {

/**
 * A private dbus-daemon for one test process, standing in for the session bus or the system bus.
 * It starts no services on demand: only what the test starts (a DBusMock, the code under test) is
 * on it. The destructor drops the connections made with connection() and stops the daemon.
 *
 *     TestBus system;
 *     ASSERT_TRUE(system.start()) << system.errorString().toStdString();
 *     LogindSessionStateMonitor monitor(system.connection("system"), session.connection("session"));
 */
class TestBus
{
public:
    TestBus() = default;
    ~TestBus();
    TestBus(const TestBus &) = delete;
    TestBus &operator=(const TestBus &) = delete;

    bool start();
    void stop();

    /** The bus address, as DBUS_SESSION_BUS_ADDRESS / DBUS_SYSTEM_BUS_ADDRESS take it. */
    [[nodiscard]] QString address() const { return m_address; }
    [[nodiscard]] QString errorString() const { return m_error; }

    /** A connection to this bus registered under name (unique per TestBus in one process). */
    [[nodiscard]] QDBusConnection connection(const QString &name);

    /** Waits until serviceName has an owner on the bus, usually a program that has only just
        started; false after timeoutMs. */
    bool waitForService(const QString &serviceName, int timeoutMs = programStartMs);

private:
    ChildProcess m_daemon;
    QTemporaryDir m_configDir;
    QString m_address;
    QString m_error;
    QStringList m_connectionNames;
};

} // namespace quillmark::testsupport
