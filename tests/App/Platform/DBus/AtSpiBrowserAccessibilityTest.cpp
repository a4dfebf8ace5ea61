#include "App/Platform/AtSpiBrowserAccessibility.h"

#include "App/Platform/AccessibilityBus.h"
#include "tests/App/Fakes/FakeRunningApplications.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestBus.h"
#include "tests/App/Support/Waits.h"
#include "tests/Support/QtPrinters.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>

using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

// The switch is read and set on the real bus launcher; while the launcher hangs (SIGSTOP), the
// caller's loop keeps running and the answer comes once it runs again.
TEST(AtSpiBrowserAccessibilityTest, ReadsAndSetsTheSwitchWithoutWaitingForAHungLauncher)
{
    testApplication();
    TestBus bus;
    ASSERT_TRUE(bus.start()) << bus.errorString().toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.remove(QStringLiteral("DISPLAY"));
    // The launcher keeps the switch in GSettings; no dconf on a private bus.
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    ChildProcess launcher;
    ASSERT_TRUE(launcher.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                               {QStringLiteral("--launch-immediately")}, environment, ChildProcess::Output::forward))
        << launcher.errorString().toStdString();
    ASSERT_TRUE(bus.waitForService(QString::fromLatin1(AccessibilityBus::launcherService)));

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

} // namespace
