#include "App/Tracking/FocusStack.h"

#include "App/Tracking/TrackingEngine.h"
#include "tests/App/Support/AppsDesktop.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/App/Support/TestWindow.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark;
using namespace quillmark::testsupport;

// The application releases its SharedFocusStack before the application object: that must end
// tracking as quitting does, closing the open interval instead of leaving it to crash recovery.
TEST(SharedFocusStackTest, ReleasingTheOwnerClosesTheOpenInterval)
{
    testApplication();
    AppsDesktop desktop;
    ASSERT_TRUE(desktop.start(TEST_DATA_DIR)) << desktop.error.toStdString();
    const QByteArray noBus = "unix:path=" + desktop.dataHome.filePath(QStringLiteral("no-bus")).toLocal8Bit();
    desktop.environment.set("DBUS_SYSTEM_BUS_ADDRESS", noBus);
    desktop.environment.set("DBUS_SESSION_BUS_ADDRESS", noBus);
    TestWindow alpha;
    ASSERT_TRUE(alpha.open(QStringLiteral("QuillmarkAlpha")));
    ASSERT_TRUE(desktop.display.activate(alpha.windowIdText()));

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
