#include "App/Shared/Text/StorageFailure.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Base/Clock.h"
#include "tests/App/Main/X11/QuillmarkProgram.h"
#include "tests/App/Support/Waits.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

using namespace focuskit;
using namespace quillmark;
using namespace quillmark::testsupport;

namespace {

/** quillmark with its data folder on a small tmpfs of its own, which the test fills and empties. */
class FullDiskTest : public QuillmarkProgram
{
protected:
    void SetUp() override
    {
        QuillmarkProgram::SetUp();
        if (!mountTmpfs(dataFolder(), QStringLiteral("size=8m,mode=0700")))
            GTEST_SKIP() << "cannot mount a tmpfs here (the test needs root)";
    }

    QString dataFolder() const { return m_home.filePath(QStringLiteral("data")); }

    /** Writes a file that takes all the space left on the tmpfs. */
    void fillTheDisk()
    {
        QFile filler(fillerPath());
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(64 * 1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    QString fillerPath() const { return dataFolder() + QStringLiteral("/filler"); }
};

} // namespace

TEST_F(FullDiskTest, AFullDiskIsToldAtOnceAndSwitchesMadeMeanwhileAreStoredAtTheirTimeOnceThereIsRoom)
{
    storeSettings(true, true);
    startNotificationServer();
    TestWindow second;
    ASSERT_TRUE(openTwoEditors(second));
    QProcess &quillmark = launch();
    ASSERT_TRUE(waitFor([&] { return !intervals().empty(); })) << quillmark.readAllStandardError().toStdString();

    fillTheDisk();
    QString log;
    ASSERT_TRUE(m_desktop.display.activate(second.windowIdText()));
    const double switchedAt = systemNow();
    ASSERT_TRUE(waitFor([&] {
        log += QString::fromUtf8(quillmark.readAllStandardError());
        return log.contains(QStringLiteral("[Quillmark] interval write failed"));
    })) << log.toStdString();
    EXPECT_EQ(intervals().size(), 1u) << "the switch waits in memory";
    // told at once where the user looks, not only inside the opened island
    const QString full = QStringLiteral("The disk is full: ") + StorageFailure::diskFullNotice();
    ASSERT_TRUE(waitFor([&] { return notificationsPosted().contains(full); })) << notificationsPosted().join(u'\n').toStdString();
    ASSERT_TRUE(m_desktop.display.activate(m_other.windowIdText()));
    ASSERT_TRUE(m_desktop.display.activate(second.windowIdText()));

    ASSERT_TRUE(QFile::remove(fillerPath()));
    ASSERT_TRUE(m_desktop.display.activate(m_other.windowIdText()));
    ASSERT_TRUE(waitFor([&] { return intervals().size() == 5; })) << quillmark.readAllStandardError().toStdString();
    const std::vector<ActivityInterval> stored = intervals();
    EXPECT_NEAR(stored[1].startedAt, switchedAt, 1.0) << "stored at the time of the switch, not of the room";
    EXPECT_EQ(stored[0].endedAt, stored[1].startedAt);
    // once while it was full, and once when there was room again
    const QString room = QStringLiteral("Quillmark saved what it kept: ") + StorageFailure::diskRoomAgainNotice();
    ASSERT_TRUE(waitFor([&] { return notificationsPosted().contains(room); })) << notificationsPosted().join(u'\n').toStdString();
    EXPECT_EQ(notificationsPosted(), (QStringList{full, room}));

    ::kill(pid_t(quillmark.processId()), SIGTERM);
    EXPECT_TRUE(exitsWith(quillmark, 0));
}

// Nothing is written between two heartbeats while the front window stays: the disk's free space,
// asked at each tick, tells the full disk and its end well before the next heartbeat would.
TEST_F(FullDiskTest, ADiskThatFillsWhileNothingIsWrittenIsToldBeforeTheNextHeartbeat)
{
    const int halfAHeartbeatMs = int(TrackingEngine::defaultHeartbeatSeconds * 1000 / 2);
    storeSettings(true, true);
    storeRunningSession(3600);
    startNotificationServer();
    ASSERT_TRUE(m_other.open(TestWindow::Options().withInstance(QStringLiteral("other-editor")).withClass(QStringLiteral("OtherEditor"))));
    ASSERT_TRUE(m_desktop.display.activate(m_other.windowIdText()));
    QProcess &quillmark = launch();
    // the start's heartbeat is written with the first interval
    ASSERT_TRUE(waitFor([&] { return !intervals().empty(); })) << quillmark.readAllStandardError().toStdString();

    fillTheDisk();
    const QString full = QStringLiteral("The disk is full: ") + StorageFailure::diskFullNotice();
    EXPECT_TRUE(waitFor([&] { return notificationsPosted().contains(full); }, halfAHeartbeatMs))
        << notificationsPosted().join(u'\n').toStdString();
    ASSERT_TRUE(waitFor([&] { return notificationsPosted().contains(full); }));

    ASSERT_TRUE(QFile::remove(fillerPath()));
    const QString room = QStringLiteral("Quillmark saved what it kept: ") + StorageFailure::diskRoomAgainNotice();
    EXPECT_TRUE(waitFor([&] { return notificationsPosted().contains(room); }, halfAHeartbeatMs))
        << notificationsPosted().join(u'\n').toStdString();
    ASSERT_TRUE(waitFor([&] { return notificationsPosted().contains(room); }));
    EXPECT_EQ(notificationsPosted(), (QStringList{full, room}));

    ::kill(pid_t(quillmark.processId()), SIGTERM);
    EXPECT_TRUE(exitsWith(quillmark, 0));
}
