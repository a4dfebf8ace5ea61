#include "App/Shared/Text/StorageFailure.h"
#include "FocusKit/Base/Clock.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Tracking/IntervalBacklogFile.h"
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

/** quillmark while another program (here: a second SQLite connection, as the sqlite3 shell holds
    one) takes the data file's lock with BEGIN EXCLUSIVE. */
class DataFileLockTest : public QuillmarkProgram
{
protected:
    void lock()
    {
        m_lock.emplace(Connection::openFile(databasePath()));
        m_lock->execute(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    void unlock() { m_lock.reset(); }

    QString keptPath() const { return IntervalBacklogFile::pathBeside(databasePath()); }

    std::optional<Connection> m_lock;
};

const QString inUse = QStringLiteral("Quillmark\u2019s data file is in use: ") + StorageFailure::fileHeldNotice();
const QString saved = QStringLiteral("Quillmark saved what it kept: ") + StorageFailure::fileFreeAgainNotice();

} // namespace

TEST_F(DataFileLockTest, ALockIsToldAndItsEndAndWhatWaitsAtLogoutIsStoredAtTheNextStart)
{
    storeSettings(true, true);
    startNotificationServer();
    TestWindow second;
    ASSERT_TRUE(openTwoEditors(second));
    QProcess &quillmark = launch();
    ASSERT_TRUE(waitFor([&] { return intervals().size() == 1; })) << quillmark.readAllStandardError().toStdString();

    // told while it holds the file, and told again once what waited is written
    lock();
    ASSERT_TRUE(m_desktop.display.activate(second.windowIdText()));
    ASSERT_TRUE(waitFor([&] { return notificationsPosted().contains(inUse); })) << notificationsPosted().join(u'\n').toStdString();
    EXPECT_EQ(intervals().size(), 1u);
    unlock();
    ASSERT_TRUE(waitFor([&] { return notificationsPosted().size() == 2; })) << "told within seconds, with no switch";
    EXPECT_EQ(notificationsPosted(), (QStringList{inUse, saved}));
    EXPECT_EQ(intervals().size(), 2u);

    // a logout while the file is held
    lock();
    const double switchedAt = systemNow();
    ASSERT_TRUE(m_desktop.display.activate(m_other.windowIdText()));
    ASSERT_TRUE(waitFor([&] { return notificationsPosted().size() == 3; }));
    ASSERT_TRUE(m_desktop.display.activate(second.windowIdText()));
    ::kill(pid_t(quillmark.processId()), SIGTERM);
    EXPECT_TRUE(exitsWith(quillmark, 0));
    EXPECT_TRUE(QFile::exists(keptPath()));
    unlock();
    EXPECT_EQ(intervals().size(), 2u);

    QProcess &next = launch();
    ASSERT_TRUE(waitFor([&] { return intervals().size() >= 5; })) << next.readAllStandardError().toStdString();
    const std::vector<ActivityInterval> stored = intervals();
    EXPECT_NEAR(stored[2].startedAt, switchedAt, 1.0) << "stored at the time of the switch";
    EXPECT_EQ(stored[1].endedAt, stored[2].startedAt);
    EXPECT_TRUE(stored[3].endedAt) << "ended at the logout";
    EXPECT_FALSE(QFile::exists(keptPath()));
    ::kill(pid_t(next.processId()), SIGTERM);
    EXPECT_TRUE(exitsWith(next, 0));
}
