#include "tests/App/Settings/EraseRig.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "tests/App/Support/ChildProcess.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"
#include "tests/Support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace quillmark {
namespace {

const QString deletedTitle = QStringLiteral("Everything was deleted");

/** Five years as a long-time user has them: three sessions a day with their timelines, and the
    activity of every day. */
void storeFiveYears(focuskit::AppDatabase &database)
{
    const qint64 years = 5 * 365;
    const double start = database.now() - years * 86400.0;
    database.write([&](focuskit::Connection &db) {
        const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
        db.execute(QStringLiteral("INSERT INTO goal (id, name, color_hex, created_at) VALUES ('G', 'Write', '#4CD676', %1)")
                       .arg(start, 0, 'f', 0));
        db.execute(numbers.arg(years * 3 - 1) + QStringLiteral(
            "INSERT INTO session (id, goal_id, started_at, ended_at, planned_seconds, hard_stop, end_reason, source, "
            "focused_seconds, drift_seconds, idle_seconds, interruptions, longest_focus_seconds) "
            "SELECT 'S' || i, 'G', %1 + i * 28800, %1 + i * 28800 + 3600, 3600, 0, 'completed', 'manual', 2400, 900, "
            "300, 10, 900 FROM n").arg(start, 0, 'f', 0));
        db.execute(numbers.arg(years * 3 * 20 - 1) + QStringLiteral(
            "INSERT INTO focus_run (session_id, goal_id, kind, started_at, ended_at, seconds, ordinal, offset_seconds, "
            "bundle_id, app_name, ended_by) "
            "SELECT 'S' || (i / 20), 'G', CASE WHEN i % 2 THEN 'drift' ELSE 'focused' END, "
            "%1 + (i / 20) * 28800 + (i % 20) * 180, %1 + (i / 20) * 28800 + (i % 20 + 1) * 180, 180, i % 20, "
            "(i % 20) * 180, 'org.example.Editor', 'Editor', 'drift' FROM n").arg(start, 0, 'f', 0));
        db.execute(numbers.arg(years * 216 - 1) + QStringLiteral(
            "INSERT INTO activity_interval (started_at, ended_at, state, bundle_id, app_name, host, is_browser) "
            "SELECT %1 + i * 400, %1 + i * 400 + 390, 'active', 'org.example.Editor', 'Editor', NULL, 0 FROM n")
                       .arg(start, 0, 'f', 0));
    });
}

qint64 sessionCount(focuskit::AppDatabase &database)
{
    return database.read([](focuskit::Connection &db) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM session")).toLongLong();
    });
}

/** The database and the settings in a folder of their own, which is the temporary folder too. */
class InterruptedEraseTest : public ::testing::Test
{
protected:
    InterruptedEraseTest()
    {
        testsupport::testGuiApplication();
        environment.set("TMPDIR", folder.path().toLocal8Bit());
        environment.set("XDG_DATA_DIRS", folder.filePath(QStringLiteral("share")).toLocal8Bit());
        environment.set("XDG_DATA_HOME", folder.filePath(QStringLiteral("home")).toLocal8Bit());
    }

    QString databasePath() const { return folder.filePath(QStringLiteral("quillmark-history.sqlite")); }
    QString settingsPath() const { return folder.filePath(QStringLiteral("Quillmark.ini")); }

    QTemporaryDir folder;
    testsupport::ScopedEnvironment environment;
};

} // namespace

// The settings file as a program killed during a delete, or just after it, leaves it: tracking
// off, and beside it the switch as it was before the delete, or that the delete turned it off.
TEST_F(InterruptedEraseTest, TheNextStartPutsTrackingBackWhenNothingWasErasedAndSaysSoWhenAllWas)
{
    enum class Kill { duringTheErase, afterTheCommit, afterTheEnd, none };
    struct Case {
        const char *name;
        Kill kill;
        bool turnedOnAfter;
        bool trackingAfter;
        bool told;
    };
    const Case cases[] = {
        {"the erase was cut short", Kill::duringTheErase, false, true, false},
        {"the erase committed", Kill::afterTheCommit, false, false, true},
        {"the delete ended", Kill::afterTheEnd, false, false, true},
        {"tracking turned on again after the delete", Kill::afterTheEnd, true, true, false},
        {"the program ended in order after the delete", Kill::none, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        {
            test::EraseRig before(folder.path());
            before.settings.setTrackingEnabled(true);
            if (c.kill == Kill::afterTheEnd || c.kill == Kill::none) {
                before.coordinator.deleteEverything();
                ASSERT_TRUE(QTest::qWaitFor([&] { return !before.coordinator.eraser().isRunning(); }, 30000));
            } else {
                if (c.kill == Kill::duringTheErase)
                    storeFiveYears(before.database);
                else
                    before.database.deleteEverything();
                before.settings.setTrackingBeforeErase(true);
                before.settings.setTrackingEnabled(false);
            }
            if (c.turnedOnAfter)
                before.settings.setTrackingEnabled(true);
            if (c.kill != Kill::none) { // no destructor runs after a kill: keep the file as it is now
                before.settings.store().sync();
                ASSERT_TRUE(QFile::copy(settingsPath(), settingsPath() + QStringLiteral(".killed")));
            }
        }
        if (c.kill != Kill::none) {
            QFile::remove(settingsPath());
            ASSERT_TRUE(QFile::rename(settingsPath() + QStringLiteral(".killed"), settingsPath()));
        }
        test::EraseRig start(folder.path());
        start.coordinator.finishInterruptedErase();
        EXPECT_EQ(start.settings.trackingEnabled(), c.trackingAfter);
        EXPECT_EQ(start.coordinator.permissions().trackingEnabled(), c.trackingAfter) << "the switch shows what is true";
        ASSERT_EQ(start.notifications.posted().size(), c.told ? 1 : 0);
        if (c.told) {
            EXPECT_EQ(start.notifications.posted().front().title, deletedTitle);
        }
        EXPECT_FALSE(start.settings.trackingBeforeErase());
        EXPECT_FALSE(start.settings.trackingOffByErase());

        // settled once: a further start changes nothing
        start.coordinator.finishInterruptedErase();
        EXPECT_EQ(start.notifications.posted().size(), c.told ? 1 : 0);
    }
}

TEST_F(InterruptedEraseTest, AKillDuringTheDeleteLeavesAStateTheUserWasToldOrCanSee)
{
    qint64 sessions = 0;
    {
        test::EraseRig history(folder.path());
        storeFiveYears(history.database);
        sessions = sessionCount(history.database);
        history.settings.setDidOnboardFocus(true);
        history.settings.setTrackingEnabled(true);
    }
    const QString kept = folder.filePath(QStringLiteral("kept"));
    ASSERT_TRUE(QDir().mkpath(kept));
    ASSERT_TRUE(QFile::copy(databasePath(), kept + QStringLiteral("/history.sqlite")));
    ASSERT_TRUE(QFile::copy(settingsPath(), kept + QStringLiteral("/Quillmark.ini")));

    QProcessEnvironment driverEnvironment = QProcessEnvironment::systemEnvironment();
    driverEnvironment.insert(QStringLiteral("TMPDIR"), folder.path());
    driverEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    bool sawACutShortErase = false;
    for (const int killAfterMs : {0, 20, 40, 80}) {
        SCOPED_TRACE(killAfterMs);
        for (const QString &file : {databasePath(), settingsPath(), databasePath() + QStringLiteral("-wal"),
                                    databasePath() + QStringLiteral("-shm")})
            QFile::remove(file);
        ASSERT_TRUE(QFile::copy(kept + QStringLiteral("/history.sqlite"), databasePath()));
        ASSERT_TRUE(QFile::copy(kept + QStringLiteral("/Quillmark.ini"), settingsPath()));

        testsupport::ChildProcess driver;
        ASSERT_TRUE(driver.start(QStringLiteral(QUILLMARK_ERASE_DRIVER), {folder.path()}, driverEnvironment))
            << driver.errorString().toStdString();
        ASSERT_EQ(driver.readLine(30000), QStringLiteral("erasing"));
        // The moment of the kill is the case itself, not a wait for something.
        QThread::msleep(static_cast<unsigned long>(killAfterMs));
        ASSERT_EQ(::kill(pid_t(driver.pid()), SIGKILL), 0);
        driver.stop();

        test::EraseRig start(folder.path());
        start.coordinator.finishInterruptedErase();
        if (start.database.holdsRecords()) {
            sawACutShortErase = true;
            EXPECT_EQ(sessionCount(start.database), sessions) << "nothing or everything";
            EXPECT_TRUE(start.settings.trackingEnabled()) << "tracking as it was";
            EXPECT_TRUE(start.notifications.posted().isEmpty());
        } else {
            // whether or not the settings window had a moment to show it
            EXPECT_FALSE(start.settings.trackingEnabled());
            ASSERT_EQ(start.notifications.posted().size(), 1);
            EXPECT_EQ(start.notifications.posted().front().title, deletedTitle);
        }
        EXPECT_EQ(start.coordinator.permissions().trackingEnabled(), start.settings.trackingEnabled());
        EXPECT_FALSE(start.settings.trackingBeforeErase());
    }
    EXPECT_TRUE(sawACutShortErase) << "no kill came before the erase committed: the history is too short";
}

// Activity the file refused while another program held it waits in memory; the delete must not
// write it back into the erased file afterwards, and a delete that erased nothing keeps it.
TEST_F(InterruptedEraseTest, ActivityTheFileRefusedBeforeADeleteIsGoneWithItOrKeptWhenNothingWasErased)
{
    for (const bool eraseFails : {false, true}) {
        SCOPED_TRACE(eraseFails ? "nothing erased" : "erased");
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(databasePath() + suffix);
        test::EraseRig rig(folder.path());
        if (eraseFails)
            rig.database.write([](focuskit::Connection &db) {
                db.execute(QStringLiteral("INSERT INTO goal (id, name, color_hex, created_at) VALUES ('G', 'Write', '#4CD676', 0)"));
                db.execute(QStringLiteral("CREATE TRIGGER keep_goals BEFORE DELETE ON goal "
                                          "BEGIN SELECT RAISE(ABORT, 'goals are kept'); END"));
            });
        rig.settings.setTrackingEnabled(true);
        rig.engine.start();
        const double at = rig.database.now();
        const auto switchTo = [&](double offset, const char *app) {
            rig.source.onChange(focuskit::ActivitySnapshot(at + offset, focuskit::ActivityState::active,
                                                           QString::fromUtf8(app), std::nullopt, std::nullopt, false));
        };
        switchTo(0, "kitty");

        focuskit::Connection other = focuskit::Connection::openFile(*rig.database.path());
        other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        switchTo(10, "editor");
        ASSERT_EQ(rig.engine.holdup(), RecordingHoldup::fileHeld);
        // the erase waits for the other program; the engine's writes no longer do
        rig.database.setLockWaitMs(30000);
        rig.coordinator.deleteEverything();
        other.execute(QStringLiteral("COMMIT"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.coordinator.eraser().isRunning(); }, 30000));
        rig.engine.checkStorage(); // what the next tick does

        const QStringList apps = rig.database.read([](focuskit::Connection &db) {
            QStringList names;
            for (const focuskit::Row &row : db.rows(QStringLiteral("SELECT bundle_id FROM activity_interval ORDER BY id")))
                names.append(row.text(QStringLiteral("bundle_id")));
            return names;
        });
        const QStringList expected = eraseFails ? QStringList{QStringLiteral("kitty"), QStringLiteral("editor")} : QStringList();
        EXPECT_EQ(apps, expected);
        EXPECT_FALSE(rig.engine.writer().hasWaitingChanges());
        EXPECT_EQ(rig.engine.holdup(), RecordingHoldup::none);
    }
}

} // namespace quillmark
