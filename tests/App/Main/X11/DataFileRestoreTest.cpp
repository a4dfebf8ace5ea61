#include "tests/App/Main/X11/QuillmarkProgram.h"
#include "tests/App/Support/Waits.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

using namespace focuskit;
using namespace quillmark::testsupport;

namespace {

constexpr int finishedSessions = 40;
constexpr qint64 plannedSeconds = 8;

using DataFileRestoreTest = QuillmarkProgram;

qint64 countOf(Connection &db, const char *sql)
{
    return db.scalar(QString::fromLatin1(sql)).toLongLong();
}

} // namespace

// A backup put over the data file while a session runs (a restore, or a sync tool renaming a copy
// into place): the program lets go of the old file, so nothing of it is replayed into the backup,
// neither at the end of the session, nor at quitting, nor at the next start.
TEST_F(DataFileRestoreTest, ABackupRestoredDuringASessionStaysSoundWithAllItsSessions)
{
    storeSettings(true, true);
    {
        const std::unique_ptr<AppDatabase> database = openStoredDatabase();
        Goal goal;
        goal.id = QStringLiteral("G-old");
        goal.name = QStringLiteral("Read");
        goal.colorHex = QStringLiteral("#4CD676");
        const WorkTarget target{QStringLiteral("T-old"), goal.id, TargetKind::app, QStringLiteral("org.example.Reader"),
                                std::nullopt, std::nullopt, database->now()};
        for (int i = 0; i < finishedSessions; ++i) {
            Session session;
            session.id = QStringLiteral("OLD-%1").arg(i);
            session.goalId = goal.id;
            session.startedAt = database->now() - (finishedSessions - i) * 3600.0;
            session.plannedSeconds = 1500;
            database->startSession(session, i == 0 ? std::optional<Goal>(goal) : std::nullopt, {target});
            database->endSession(session.id, session.startedAt + 1500, SessionEndReason::completed, Calendar::current(), 5);
        }
    }
    const double plannedEnd = storeRunningSession(plannedSeconds) + plannedSeconds;
    const QString backup = m_home.filePath(QStringLiteral("backup.sqlite"));
    openStoredDatabase()->writer().writeWithoutTransaction(
        [&](Connection &db) { db.execute(QStringLiteral("VACUUM INTO ?"), {backup}); });

    TestWindow second;
    ASSERT_TRUE(m_other.open(TestWindow::Options().withInstance(QStringLiteral("other-editor")).withClass(QStringLiteral("OtherEditor"))));
    ASSERT_TRUE(second.open(TestWindow::Options().withInstance(QStringLiteral("second-editor")).withClass(QStringLiteral("SecondEditor"))));
    ASSERT_TRUE(m_desktop.display.activate(m_other.windowIdText()));
    QProcess &first = launch();
    // switches give the running program's log frames the backup never saw
    ASSERT_TRUE(waitFor([&] { return !intervals().empty(); })) << first.readAllStandardError().toStdString();
    ASSERT_TRUE(m_desktop.display.activate(second.windowIdText()));
    ASSERT_TRUE(waitFor([&] { return intervals().size() >= 2; })) << first.readAllStandardError().toStdString();
    ASSERT_GT(QFile(databasePath() + QStringLiteral("-wal")).size(), 0);

    ASSERT_EQ(std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(databasePath()).constData()), 0);
    QString log;
    ASSERT_TRUE(waitFor([&] {
        log += QString::fromUtf8(first.readAllStandardError());
        return log.contains(QStringLiteral("no longer at"));
    })) << log.toStdString();
    // the hard stop comes while the file is not the program's any more
    ASSERT_TRUE(waitFor([&] { return systemNow() > plannedEnd + 2; }));
    ::kill(pid_t(first.processId()), SIGTERM);
    ASSERT_TRUE(exitsWith(first, 0)) << first.readAllStandardError().toStdString();
    EXPECT_FALSE(QFile(databasePath() + QStringLiteral("-wal")).size() > 0) << "no log of the old file at the path";

    QProcess &next = launch();
    // the backup was made before any tracking
    ASSERT_TRUE(waitFor([&] { return !intervals().empty(); })) << next.readAllStandardError().toStdString();
    ::kill(pid_t(next.processId()), SIGTERM);
    ASSERT_TRUE(exitsWith(next, 0)) << next.readAllStandardError().toStdString();

    DatabaseQueue restored = DatabaseQueue::openFile(databasePath());
    restored.read([](Connection &db) {
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        EXPECT_EQ(countOf(db, "SELECT count(*) FROM pragma_foreign_key_check"), 0);
        EXPECT_EQ(countOf(db, "SELECT count(*) FROM session WHERE id LIKE 'OLD-%' AND ended_at IS NOT NULL"),
                  finishedSessions);
        EXPECT_EQ(countOf(db, "SELECT count(*) FROM session WHERE id = 'S'"), 1);
    });
}
