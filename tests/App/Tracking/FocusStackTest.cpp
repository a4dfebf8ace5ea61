#include "App/Tracking/FocusStack.h"

#include "App/Tracking/TrackingEngine.h"
#include "tests/App/Tracking/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillmark;

// The process-wide stack, so one test only: it can be built once per process.
TEST(FocusStackTest, FailedBuildIsNotRememberedAndASuccessIs)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    // No display and no buses: nothing of the user's desktop is watched from a unit test.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + home.filePath(QStringLiteral("no-bus")).toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath(QStringLiteral("no-bus")).toLocal8Bit());

    // A file where the data folder belongs: neither the lock nor the database can be made.
    QFile blocker(home.filePath(QStringLiteral("Quillmark")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(sharedTrackingEngine(), nullptr);
    ASSERT_TRUE(focusStackError());
    EXPECT_FALSE(focusStackError()->isEmpty());

    ASSERT_TRUE(blocker.remove());
    TrackingEngine *engine = sharedTrackingEngine();
    ASSERT_NE(engine, nullptr) << focusStackError().value_or(QString()).toStdString();
    EXPECT_EQ(focusStackError(), std::nullopt);
    EXPECT_EQ(sharedTrackingEngine(), engine);
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("Quillmark/quillmark.sqlite"))));

    // Without a display the front window cannot be seen: tracking stays off and says why.
    engine->start();
    EXPECT_FALSE(engine->isRunning());
    EXPECT_FALSE(engine->unavailableReason().isEmpty());
}
