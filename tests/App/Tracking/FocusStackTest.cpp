#include "App/Tracking/FocusStack.h"

#include "App/Tracking/TrackingEngine.h"
#include "tests/App/Support/GuiApplicationEnvironment.h"
#include "tests/App/Support/ScopedEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillmark;

namespace {

// No display and no buses: nothing of the user's desktop is watched from a unit test.
class FocusStackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_environment.set("XDG_DATA_HOME", m_home.path().toLocal8Bit());
        m_environment.unset("DISPLAY");
        m_environment.unset("WAYLAND_DISPLAY");
        const QByteArray noBus = "unix:path=" + m_home.filePath(QStringLiteral("no-bus")).toLocal8Bit();
        m_environment.set("DBUS_SYSTEM_BUS_ADDRESS", noBus);
        m_environment.set("DBUS_SESSION_BUS_ADDRESS", noBus);
    }

    QTemporaryDir m_home;
    testsupport::ScopedEnvironment m_environment;
};

} // namespace

TEST_F(FocusStackTest, FailedBuildIsNotRememberedAndASuccessIs)
{
    SharedFocusStack shared;
    // A file where the data folder belongs: neither the lock nor the database can be made.
    QFile blocker(m_home.filePath(QStringLiteral("Quillmark")));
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
    EXPECT_TRUE(QFile::exists(m_home.filePath(QStringLiteral("Quillmark/quillmark.sqlite"))));

    // Without a display the front window cannot be seen: tracking stays off and says why.
    engine->start();
    EXPECT_FALSE(engine->isRunning());
    EXPECT_FALSE(engine->unavailableReason().isEmpty());
}

TEST_F(FocusStackTest, TheStackLivesAsLongAsItsOwner)
{
    EXPECT_EQ(sharedTrackingEngine(), nullptr) << "no owner, no stack";
    EXPECT_EQ(focusStackError(), std::nullopt);
    {
        SharedFocusStack shared;
        FocusStackOptions options;
        options.location = focuskit::DatabaseLocation::development();
        setFocusStackOptions(options);
        ASSERT_NE(sharedTrackingEngine(), nullptr) << focusStackError().value_or(QString()).toStdString();
        EXPECT_TRUE(QFile::exists(m_home.filePath(QStringLiteral("Quillmark/quillmark-dev.sqlite"))));
    }
    EXPECT_EQ(sharedTrackingEngine(), nullptr) << "gone with its owner";

    // The first stack let go of the per-user lock, so a new owner builds anew.
    SharedFocusStack again;
    EXPECT_NE(sharedTrackingEngine(), nullptr) << focusStackError().value_or(QString()).toStdString();
}
