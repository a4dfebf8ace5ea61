#include "App/Platform/AtSpi/AtSpiBrowserAccessibility.h"

#include "App/Platform/AtSpi/AccessibilityBus.h"
#include "tests/App/Fakes/FakeRunningApplications.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/Waits.h"
#include "tests/Support/QtPrinters.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

/** The real bus launcher on a private session bus. */
void startLauncher(TestBus &bus, ChildProcess &launcher)
{
    testApplication();
    ASSERT_TRUE(bus.start()) << bus.errorString().toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.remove(QStringLiteral("DISPLAY"));
    // The launcher keeps the switch in GSettings; no dconf on a private bus.
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    ASSERT_TRUE(launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                               {QStringLiteral("--launch-immediately")}, environment, ChildProcess::Output::forward))
        << launcher.errorString().toStdString();
    ASSERT_TRUE(bus.waitForService(QString::fromLatin1(AccessibilityBus::launcherService)));
}

// The switch is read and set on the real bus launcher; while the launcher hangs (SIGSTOP), the
// caller's loop keeps running and the answer comes once it runs again.
TEST(AtSpiBrowserAccessibilityTest, ReadsAndSetsTheSwitchWithoutWaitingForAHungLauncher)
{
    TestBus bus;
    ChildProcess launcher;
    ASSERT_NO_FATAL_FAILURE(startLauncher(bus, launcher));

    AccessibilityBus accessibilityBus(bus.connection(QStringLiteral("quillmark")), generousWaitMs);
    FakeRunningApplications running;
    AtSpiBrowserAccessibility accessibility(accessibilityBus, running);
    QObject context;

    std::optional<bool> enabled;
    accessibility.enable(&context, [&](bool ok) { enabled = ok; });
    ASSERT_TRUE(waitFor([&] { return enabled.has_value(); }));
    EXPECT_EQ(enabled, true);

    ASSERT_EQ(::kill(pid_t(launcher.pid()), SIGSTOP), 0);
    std::optional<std::optional<bool>> switchRead;
    std::optional<BrowserAccessibility::BrowserReading> browserRead;
    accessibility.readEnabled(&context, [&](std::optional<bool> on) { switchRead = on; });
    accessibility.readBrowser(QStringLiteral("chromium"), &context,
                              [&](BrowserAccessibility::BrowserReading reading) { browserRead = reading; });
    bool served = false;
    QTimer::singleShot(0, &context, [&] { served = true; });
    ASSERT_TRUE(waitFor([&] { return served; }));
    EXPECT_FALSE(switchRead.has_value());
    EXPECT_FALSE(browserRead.has_value());

    ASSERT_EQ(::kill(pid_t(launcher.pid()), SIGCONT), 0);
    ASSERT_TRUE(waitFor([&] { return switchRead && browserRead; }));
    EXPECT_EQ(*switchRead, true);
    EXPECT_EQ(browserRead->enabled, true);
    EXPECT_EQ(browserRead->reachable, false); // no window of the browser
}

// Every tab read checks the switch: it is asked once and again only after the launcher said it
// changed, whoever changed it.
TEST(AtSpiBrowserAccessibilityTest, TheSwitchIsAskedAgainOnlyOnceItChanged)
{
    TestBus bus;
    ChildProcess launcher;
    ASSERT_NO_FATAL_FAILURE(startLauncher(bus, launcher));
    AccessibilityBus accessibilityBus(bus.connection(QStringLiteral("quillmark")), 1000);
    ASSERT_EQ(accessibilityBus.isEnabled(), false);

    const auto setByAnother = [&](bool on) {
        QDBusMessage set = QDBusMessage::createMethodCall(QString::fromLatin1(AccessibilityBus::launcherService),
                                                          QStringLiteral("/org/a11y/bus"),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Set"));
        set << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled") << QVariant::fromValue(QDBusVariant(on));
        return bus.connection(QStringLiteral("other")).call(set).type() == QDBusMessage::ReplyMessage;
    };
    ASSERT_TRUE(setByAnother(true));
    EXPECT_TRUE(waitFor([&] { return accessibilityBus.isEnabled() == true; }));

    // kept: a launcher that does not answer is not asked
    ASSERT_EQ(::kill(pid_t(launcher.pid()), SIGSTOP), 0);
    EXPECT_EQ(accessibilityBus.isEnabled(), true);
    ASSERT_EQ(::kill(pid_t(launcher.pid()), SIGCONT), 0);

    ASSERT_TRUE(setByAnother(false));
    EXPECT_TRUE(waitFor([&] { return accessibilityBus.isEnabled() == false; }));
}

} // namespace
