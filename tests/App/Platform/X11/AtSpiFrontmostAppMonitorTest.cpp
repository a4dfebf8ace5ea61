#include "App/Platform/AtSpi/AtSpiFrontmostAppMonitor.h"

#include "App/Platform/AtSpi/AccessibilityBus.h"
#include "App/Platform/Gnome/GnomeFrontmostAppMonitor.h"
#include "App/Platform/DesktopEntries/InstalledApps.h"
#include "tests/App/Support/CapturedLog.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/TestDisplay.h"
#include "tests/App/Support/TestWindow.h"
#include "tests/Support/QtPrinters.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>

#include <utility>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

constexpr int waitMs = 15000;

/** A process stopped with SIGSTOP; it runs again at resume() or at the latest when this goes. */
class StoppedProcess
{
public:
    StoppedProcess() = default;
    explicit StoppedProcess(pid_t pid) : m_pid(pid) {}
    StoppedProcess(const StoppedProcess &) = delete;
    StoppedProcess &operator=(const StoppedProcess &) = delete;
    StoppedProcess(StoppedProcess &&other) noexcept : m_pid(std::exchange(other.m_pid, 0)) {}
    ~StoppedProcess() { resume(); }

    [[nodiscard]] bool isStalled() const { return m_pid > 0; }
    void resume()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
};

/** Xvfb and openbox, a private session bus with the accessibility bus launcher, and Qt Quick
    applications that speak AT-SPI. */
class AtSpiFrontmostAppMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testApplication();
        ASSERT_TRUE(m_display.start()) << m_display.errorString().toStdString();
        ASSERT_TRUE(m_bus.start()) << m_bus.errorString().toStdString();
        ASSERT_TRUE(startLauncher());
        ASSERT_TRUE(m_silent.open(QStringLiteral("Silent")));
    }

    [[nodiscard]] QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        environment.remove(QStringLiteral("NO_AT_BRIDGE"));
        return environment;
    }

    bool startLauncher()
    {
        return m_launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                {QStringLiteral("--launch-immediately")}, environment())
            && m_bus.waitForService(QString::fromLatin1(AccessibilityBus::launcherService));
    }

    /** Starts a Qt Quick application, brings its window forward and waits until the monitor
        names that process. */
    bool bringForward(ChildProcess &app, const FrontmostAppMonitor &monitor)
    {
        if (!app.start(QStringLiteral(QUILLMARK_TEST_QUICK_WINDOW), {QStringLiteral("Quick")}, environment(),
                       ChildProcess::Output::forward))
            return false;
        // The window may be active before the application joined the accessibility bus, and
        // activation is announced only when it changes: step aside to a silent window and back until
        // the monitor hears it. A search fails while another window comes or goes under it.
        return QTest::qWaitFor([&] {
            const std::optional<QString> window = m_display.xdotool(
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(app.pid())});
            if (!window || window->trimmed().isEmpty() || !m_display.activate(m_silent.windowIdText())
                || !m_display.activate(window->split(u'\n').constFirst()))
                return false;
            return QTest::qWaitFor([&] { return monitor.current() && monitor.current()->pid == app.pid(); }, 2000);
        }, waitMs);
    }

    /** Starts another launcher in place of the running one and, before this thread hears of it (it
        processes no event meanwhile), starts the new bus's registry and stops it (SIGSTOP): a
        monitor joining that bus meets a registry that does not answer. Not stalled when that failed. */
    StoppedProcess restartLauncherWithStalledRegistry()
    {
        m_launcher.stop();
        if (!m_launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")},
                              environment()))
            return {};
        QDBusConnection session = m_bus.connection(QStringLiteral("stall"));
        const QString launcher = QString::fromLatin1(AccessibilityBus::launcherService);
        QString address;
        QElapsedTimer clock;
        clock.start();
        // Blocking calls only: the event loop would tell the monitor of the new launcher.
        while (address.isEmpty() && clock.elapsed() < waitMs) {
            const QDBusMessage reply = session.call(
                QDBusMessage::createMethodCall(launcher, QStringLiteral("/org/a11y/bus"), launcher, QStringLiteral("GetAddress")),
                QDBus::Block, 1000);
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                address = reply.arguments().constFirst().toString();
            else
                QThread::msleep(50);
        }
        if (address.isEmpty())
            return {};
        const QString name = QStringLiteral("stall-accessibility");
        const auto disconnect = qScopeGuard([&name] { QDBusConnection::disconnectFromBus(name); });
        QDBusConnection accessibility = QDBusConnection::connectToBus(address, name);
        // A call for the registry starts it (D-Bus activation), and its answer says it runs.
            QDBusMessage start = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"),
                                                            QStringLiteral("/org/a11y/atspi/registry"),
                                                            QStringLiteral("org.a11y.atspi.Registry"),
                                                            QStringLiteral("GetRegisteredEvents"));
        if (accessibility.call(start, QDBus::Block, waitMs).type() != QDBusMessage::ReplyMessage)
            return {};
        const QDBusReply<uint> registry = accessibility.interface()->servicePid(QStringLiteral("org.a11y.atspi.Registry"));
        if (!registry.isValid() || ::kill(pid_t(registry.value()), SIGSTOP) != 0)
            return {};
        return StoppedProcess(pid_t(registry.value()));
    }

    TestDisplay m_display;
    TestBus m_bus;
    ChildProcess m_launcher;
    // An X window that speaks no AT-SPI.
    TestWindow m_silent;
    QTemporaryDir m_applications;
};

} // namespace

// An application reads from the registry who listens when it starts; a registry that started again
// knows nobody, and a launcher that started again runs a new bus. After either, the windows of
// applications started since are heard.
TEST_F(AtSpiFrontmostAppMonitorTest, HearsNewApplicationsAfterTheRegistryOrTheBusStartsAgain)
{
    AccessibilityBus bus(m_bus.connection(QStringLiteral("quillmark")));
    InstalledApps resolver({m_applications.path()});
    AtSpiFrontmostAppMonitor monitor(bus, resolver);
    ASSERT_TRUE(monitor.isAvailable());
    ChildProcess first;
    ASSERT_TRUE(bringForward(first, monitor));

    std::optional<QDBusConnection> accessibility = bus.connection();
    ASSERT_TRUE(accessibility);
    const QString registry = QStringLiteral("org.a11y.atspi.Registry");
    const QDBusReply<uint> registryPid = accessibility->interface()->servicePid(registry);
    ASSERT_TRUE(registryPid.isValid()) << registryPid.error().message().toStdString();
    ASSERT_EQ(::kill(pid_t(registryPid.value()), SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QDBusReply<uint> pid = accessibility->interface()->servicePid(registry);
        return pid.isValid() && pid.value() != registryPid.value();
    }, waitMs)) << "the registry our registration starts";
    ChildProcess afterRegistry;
    EXPECT_TRUE(bringForward(afterRegistry, monitor));

    m_launcher.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !monitor.isAvailable(); }, waitMs));
    ASSERT_TRUE(startLauncher());
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.isAvailable(); }, waitMs)) << "joined the new bus";
    ChildProcess afterBus;
    EXPECT_TRUE(bringForward(afterBus, monitor));
}

// GNOME's monitor offers its Shell extension only once focus went to a window that announces
// nothing (a terminal, a game): before, every app in front was named.
TEST_F(AtSpiFrontmostAppMonitorTest, GnomeMissesAnAppOnlyOnceOneThatAnnouncesNothingIsInFront)
{
    GnomeFrontmostAppMonitor monitor(m_bus.connection(QStringLiteral("quillmark")));
    ASSERT_TRUE(monitor.isAvailable());
    ChildProcess app;
    ASSERT_TRUE(bringForward(app, monitor));
    EXPECT_FALSE(monitor.hasMissedAnApp());

    ASSERT_TRUE(m_display.activate(m_silent.windowIdText()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return monitor.hasMissedAnApp(); }, waitMs));
    EXPECT_FALSE(monitor.current());
}

// A restarted bus is joined off the main thread: while the new bus's registry does not answer,
// this thread goes on serving events and the join waits; once it answers, new windows are heard.
TEST_F(AtSpiFrontmostAppMonitorTest, MainThreadGoesOnWhileARestartedBusIsJoined)
{
    AccessibilityBus bus(m_bus.connection(QStringLiteral("quillmark")), 4 * waitMs); // outlasts the stall
    InstalledApps resolver({m_applications.path()});
    AtSpiFrontmostAppMonitor monitor(bus, resolver);
    ASSERT_TRUE(monitor.isAvailable());
    CapturedLog log;

    StoppedProcess registry = restartLauncherWithStalledRegistry();
    ASSERT_TRUE(registry.isStalled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.linesStartingWith("the accessibility bus launcher started again").isEmpty(); }, waitMs));
    bool served = false;
    QTimer::singleShot(0, [&served] { served = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return served; }, waitMs));
    EXPECT_FALSE(monitor.isAvailable()) << "joined a registry that did not answer";
    EXPECT_TRUE(log.linesStartingWith("the accessibility registry refused").isEmpty()) << "the join did not wait";

    registry.resume();
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.isAvailable(); }, waitMs)) << "joined once the registry answered";
    ChildProcess after;
    EXPECT_TRUE(bringForward(after, monitor));
}

// A registry that does not answer within the timeout fails the join, which is tried again until
// the registry answers: tracking resumes without another restart.
TEST_F(AtSpiFrontmostAppMonitorTest, JoinsARestartedBusAgainUntilItsRegistryAnswers)
{
    AccessibilityBus bus(m_bus.connection(QStringLiteral("quillmark")));
    InstalledApps resolver({m_applications.path()});
    constexpr int retryMs = 200;
    AtSpiFrontmostAppMonitor monitor(bus, resolver, AtSpiFrontmostAppMonitor::noneSettleMs, retryMs);
    ASSERT_TRUE(monitor.isAvailable());
    CapturedLog log;

    StoppedProcess registry = restartLauncherWithStalledRegistry();
    ASSERT_TRUE(registry.isStalled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.linesStartingWith("the accessibility registry refused").isEmpty(); }, waitMs));
    EXPECT_FALSE(monitor.isAvailable());

    registry.resume();
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.isAvailable(); }, waitMs)) << "joined again once the registry answered";
    ChildProcess after;
    EXPECT_TRUE(bringForward(after, monitor));
}

// The window in front at start is found by asking the applications; one too slow to answer then (a
// busy machine) is asked again, so its app is known without the user switching windows.
TEST_F(AtSpiFrontmostAppMonitorTest, AsksAgainForTheWindowInFrontWhenItsAppWasTooSlow)
{
    AccessibilityBus bus(m_bus.connection(QStringLiteral("quillmark")));
    InstalledApps resolver({m_applications.path()});
    ChildProcess app;
    {
        AtSpiFrontmostAppMonitor first(bus, resolver);
        ASSERT_TRUE(bringForward(app, first));
    }
    ASSERT_EQ(::kill(pid_t(app.pid()), SIGSTOP), 0);
    StoppedProcess stopped(pid_t(app.pid()));

    AtSpiFrontmostAppMonitor monitor(bus, resolver);
    ASSERT_TRUE(monitor.isAvailable());
    EXPECT_FALSE(monitor.current()) << "named an app that could not answer";
    stopped.resume();
    EXPECT_TRUE(QTest::qWaitFor([&] { return monitor.current() && monitor.current()->pid == app.pid(); }, waitMs));
}

// An application that ends with its window in front announces nothing more; its end must still
// take it out of front, or the window that follows (one that announces nothing) is counted as it.
TEST_F(AtSpiFrontmostAppMonitorTest, AnAppThatEndsInFrontLeavesIt)
{
    AccessibilityBus bus(m_bus.connection(QStringLiteral("quillmark")));
    InstalledApps resolver({m_applications.path()});
    AtSpiFrontmostAppMonitor monitor(bus, resolver);
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal);
        ChildProcess app;
        ASSERT_TRUE(bringForward(app, monitor));
        ASSERT_EQ(::kill(pid_t(app.pid()), signal), 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !monitor.current(); }, waitMs));
    }
}
