#include "App/Tracking/FocusStack.h"

#include "App/Tracking/TrackingEngine.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestDisplay.h"
#include "tests/App/Support/TestWindow.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

// The application releases its SharedFocusStack before the application object: that must end
// tracking as quitting does, closing the open interval instead of leaving it to crash recovery.
TEST(SharedFocusStackTest, ReleasingTheOwnerClosesTheOpenInterval)
{
    testApplication();
    TestDisplay display;
    ASSERT_TRUE(display.start()) << display.errorString().toStdString();
    QTemporaryDir home;
    ScopedEnvironment environment;
    environment.set("XDG_DATA_HOME", home.path().toLocal8Bit());
    environment.set("XDG_DATA_DIRS", TEST_DATA_DIR);
    const QByteArray noBus = "unix:path=" + home.filePath(QStringLiteral("no-bus")).toLocal8Bit();
    environment.set("DBUS_SYSTEM_BUS_ADDRESS", noBus);
    environment.set("DBUS_SESSION_BUS_ADDRESS", noBus);
    TestWindow alpha;
    ASSERT_TRUE(alpha.open(QStringLiteral("QuillmarkAlpha")));
    ASSERT_TRUE(display.xdotool({"windowactivate", "--sync", alpha.windowIdText()}));

    {
        SharedFocusStack shared;
        TrackingEngine *engine = sharedTrackingEngine();
        ASSERT_NE(engine, nullptr) << focusStackError().value_or(QString()).toStdString();
        EXPECT_NE(sharedSessionStateMonitor(), nullptr);
        engine->start();
        ASSERT_TRUE(engine->isRunning()) << engine->unavailableReason().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return engine->writer().open().has_value(); }));
    }
    EXPECT_EQ(sharedTrackingEngine(), nullptr);
    EXPECT_EQ(sharedSessionStateMonitor(), nullptr);

    SharedFocusStack again;
    TrackingEngine *engine = sharedTrackingEngine();
    ASSERT_NE(engine, nullptr) << focusStackError().value_or(QString()).toStdString();
    EXPECT_EQ(engine->recovery().closed, 0) << "the release left an interval open";
    EXPECT_FALSE(engine->writer().open());
}
