#pragma once

#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/TestBus.h"

#include <QDBusMessage>
#include <QVariantList>

namespace quillmark::testsupport {

/**
 * A python3-dbusmock service on a TestBus, driven through its org.freedesktop.DBus.Mock interface
 * (AddMethod, AddObject, EmitSignal, UpdateProperties, ...) or a template's own methods.
 *
 *     DBusMock logind;
 *     ASSERT_TRUE(logind.start(system, "org.freedesktop.login1", {"--template", "logind"}, DBusMock::Bus::system));
 *     logind.call("/org/freedesktop/login1", DBusMock::mockInterface, "EmitSignal",
 *                 {"org.freedesktop.login1.Manager", "PrepareForSleep", "b", QVariantList{true}});
 */
class DBusMock
{
public:
    enum class Bus { session, system };
    static constexpr const char *mockInterface = "org.freedesktop.DBus.Mock";

    DBusMock() = default;
    DBusMock(const DBusMock &) = delete;
    DBusMock &operator=(const DBusMock &) = delete;

    /**
     * Runs `python3 -m dbusmock [--system] arguments...` against bus and waits until serviceName is
     * on it. arguments: {"--template", "logind"} or {name, path, interface} for an empty mock.
     */
    bool start(TestBus &bus, const QString &serviceName, const QStringList &arguments, Bus kind);

    /** Stops the mock, which leaves the bus (a service quitting). */
    void stop() { m_process.stop(); }

    /** Stops the mock's process with SIGSTOP: a hung service, which takes calls and answers none
        until thaw(). */
    bool freeze();
    bool thaw();

    /** Calls a method of the mock and waits for the reply (an error message when it failed). */
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {});

    /** The arguments of every call of `method` on the mock's object at `path`, in order
        (dbusmock's GetMethodCalls); empty when the mock cannot be asked. */
    QList<QVariantList> methodCalls(const QString &path, const QString &method);

    [[nodiscard]] QString errorString() const { return m_error; }

private:
    ChildProcess m_process;
    QDBusConnection m_connection{QString()};
    QString m_serviceName;
    QString m_error;
};

} // namespace quillmark::testsupport
