#include "FocusKit/Facade/AppDatabase.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Schema/Migrator.h"
#include "FocusKit/Storage/Schema/Schema.h"
#include "FocusKit/Storage/Mappings/IntervalDay.h"
#include "FocusKit/Storage/Mappings/RunTimeline.h"
#include "FocusKit/Storage/Stores/IntervalCache.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "FocusKit/Storage/Stores/FocusRunStore.h"
#include "FocusKit/Storage/Stores/RunCache.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <sqlite3.h>
#include <cstdio>

#include <sys/stat.h>

using namespace focuskit;
using namespace focuskit::testing;

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Runs SQL on its own plain connection, as another program would; closing it checkpoints the log.
void runSql(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char *error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// What the fifth migration changed, undone: a file of a build before it.
const char *const undoIntervalColumns = "DROP INDEX idx_interval_columns;"
                                        "CREATE INDEX idx_interval_range ON activity_interval(started_at, ended_at);"
                                        "DELETE FROM quillmark_migrations WHERE identifier = 'v5.intervalColumns';";

// What the sixth migration added, undone: a file of a build before it.
const char *const undoRunTimelines =
    "DROP TRIGGER run_timeline_insert; DROP TRIGGER run_timeline_update; DROP TRIGGER run_timeline_delete;"
    "DROP TABLE run_timeline;"
    "DELETE FROM quillmark_migrations WHERE identifier = 'v6.runTimelines';";

// What the seventh migration added, undone.
const char *const undoIntervalDays =
    "DROP TRIGGER interval_day_insert; DROP TRIGGER interval_day_update; DROP TRIGGER interval_day_delete;"
    "DROP TABLE interval_day;"
    "DELETE FROM quillmark_migrations WHERE identifier = 'v7.intervalDays';";

mode_t modeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 0777;
}

struct AppDatabaseOpeningTest : ::testing::Test
{
    TemporaryHome home;
    QString folder() const { return home.path("data/Quillmark"); }
    QString databasePath() const { return home.path("data/Quillmark/quillmark.sqlite"); }

    void createOurs()
    {
        AppDatabase database(DatabaseLocation::production());
        database.saveGoal(makeGoal(QStringLiteral("G")));
    }

    // What opening says, or empty when it opened.
    QString openingMessage()
    {
        try {
            AppDatabase database(DatabaseLocation::production());
            return {};
        } catch (const DatabaseFileError &error) {
            return QString::fromUtf8(error.what());
        }
    }
};

} // namespace

TEST_F(AppDatabaseOpeningTest, FilesThatAreNotOursAreRefusedUntouched)
{
    struct Case
    {
        const char *name;
        std::function<void(AppDatabaseOpeningTest &)> make;
        const char *says;
    };
    const Case cases[] = {
        {"random bytes", [](auto &t) { writeFile(t.databasePath(), QByteArray(8192, 'x')); }, "is not a Quillmark database"},
        {"unrelated tables", [](auto &t) { runSql(t.databasePath(), "CREATE TABLE notes (body TEXT)"); },
         "is not a Quillmark database"},
        {"a goal table of its own", [](auto &t) { runSql(t.databasePath(), "CREATE TABLE goal (id TEXT PRIMARY KEY)"); },
         "is not a Quillmark database"},
        {"another program's file in WAL mode",
         [](auto &t) { runSql(t.databasePath(), "PRAGMA journal_mode = WAL; CREATE TABLE notes (body TEXT)"); },
         "is not a Quillmark database"},
        {"another application id",
         [](auto &t) {
             t.createOurs();
             runSql(t.databasePath(), "PRAGMA application_id = 42");
         },
         "is not a Quillmark database"},
        {"a newer build",
         [](auto &t) {
             t.createOurs();
             runSql(t.databasePath(), "INSERT INTO quillmark_migrations VALUES ('v9.future')");
         },
         "was written by a newer version of Quillmark"},
        {"a damaged first page",
         [](auto &t) {
             t.createOurs();
             QByteArray bytes = contentsOf(t.databasePath());
             bytes.replace(100, 3000, QByteArray(3000, '\xff')); // the header stays, the table list goes
             writeFile(t.databasePath(), bytes);
         },
         "is damaged"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        c.make(*this);
        const QByteArray before = contentsOf(databasePath());
        const QString message = openingMessage();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.says))) << message.toStdString();
        EXPECT_TRUE(message.contains(databasePath())) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("SQLite"))) << "technical detail belongs in the log";
        EXPECT_EQ(contentsOf(databasePath()), before);
        EXPECT_FALSE(QFile::exists(databasePath() + QStringLiteral("-wal")));
        EXPECT_FALSE(QFile::exists(databasePath() + QStringLiteral("-shm")));
    }
}

TEST_F(AppDatabaseOpeningTest, AnEmptyFileBecomesANewDatabase)
{
    for (const char *sql : {"", "PRAGMA user_version = 1"}) { // zero length; an SQLite file without tables
        SCOPED_TRACE(sql);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        writeFile(databasePath(), {});
        if (*sql)
            runSql(databasePath(), sql);
        AppDatabase database(DatabaseLocation::production());
        EXPECT_EQ(Migrator::appliedIdentifiers(database.writer()), Schema::identifiers());
    }
}

TEST_F(AppDatabaseOpeningTest, AFileOfAnEarlierBuildGetsItsHostsInOneForm)
{
    createOurs();
    runSql(databasePath(), undoIntervalDays);
    runSql(databasePath(), undoRunTimelines);
    runSql(databasePath(), undoIntervalColumns);
    // Hosts as earlier builds wrote them: QUrl kept a trailing dot and wrote punycode for domains
    // outside its list; a typed work target could only be punycode.
    runSql(databasePath(),
           "DELETE FROM quillmark_migrations WHERE identifier = 'v4.canonicalHosts';"
           "INSERT INTO work_target (id, goal_id, kind, host, added_at) VALUES "
           "  ('W1', 'G', 'site', 'xn--bcher-kva.de', 0), ('W2', 'G', 'site', 'example.com', 0);"
           "INSERT INTO default_work_target (id, kind, host, added_at) VALUES ('D1', 'site', 'xn--bcher-kva.de', 0);"
           "INSERT INTO session (id, goal_id, started_at, ended_at, planned_seconds) VALUES ('S', 'G', 0, 60, 60);"
           "INSERT INTO session_target (session_id, kind, host) VALUES ('S', 'site', 'xn--bcher-kva.de');"
           "INSERT INTO focus_run (session_id, kind, started_at, ended_at, seconds, ordinal, offset_seconds, host) "
           "  VALUES ('S', 'drift', 0, 60, 60, 0, 0, 'sub.example.com.');"
           "INSERT INTO activity_interval (started_at, ended_at, state, host, is_browser) VALUES "
           "  (0, 1, 'active', 'bücher.de', 1), (1, 2, 'active', 'xn--bcher-kva.xyz', 1),"
           "  (2, 3, 'active', 'sub.example.com.', 1), (3, 4, 'active', 'sub.example.com.', 1),"
           "  (4, 5, 'active', 'exa mple.com', 1);");

    AppDatabase database(DatabaseLocation::production());
    EXPECT_EQ(Migrator::appliedIdentifiers(database.writer()), Schema::identifiers());
    database.read([](Connection &db) {
        const auto hosts = [&](const char *table) {
            QStringList result;
            for (const Row &row : db.rows(QStringLiteral("SELECT host FROM %1 ORDER BY rowid").arg(QLatin1String(table))))
                result.append(row.text(QStringLiteral("host")));
            return result;
        };
        EXPECT_EQ(hosts("work_target"), (QStringList{"bücher.de", "example.com"}));
        EXPECT_EQ(hosts("default_work_target"), QStringList{"bücher.de"});
        EXPECT_EQ(hosts("session_target"), QStringList{"bücher.de"});
        EXPECT_EQ(hosts("focus_run"), QStringList{"sub.example.com"});
        // a host no form accepts stays as recorded
        EXPECT_EQ(hosts("activity_interval"),
                  (QStringList{"bücher.de", "bücher.xyz", "sub.example.com", "sub.example.com", "exa mple.com"}));
    });
}

TEST_F(AppDatabaseOpeningTest, AFileOfAnEarlierBuildGetsTheIndexesAndKeepsItsData)
{
    createOurs();
    runSql(databasePath(), undoIntervalDays);
    runSql(databasePath(), undoRunTimelines);
    runSql(databasePath(), undoIntervalColumns);
    // Undo what the third migration added, as a file written before it looks.
    runSql(databasePath(), "DROP INDEX idx_interval_end; DROP INDEX idx_session_end; DROP INDEX idx_session_target_session;"
                           "DROP INDEX idx_log_goal; DROP INDEX idx_run_start; DROP TABLE maintenance;"
                           "PRAGMA application_id = 0;"
                           "DELETE FROM quillmark_migrations WHERE identifier IN ('v3.readIndexes', 'v4.canonicalHosts');"
                           "INSERT INTO activity_interval (started_at, ended_at, state) VALUES (1, 2, 'active');");

    AppDatabase database(DatabaseLocation::production());
    EXPECT_EQ(Migrator::appliedIdentifiers(database.writer()), Schema::identifiers());
    database.read([](Connection &db) {
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA application_id")).toLongLong(), Schema::applicationId);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name = 'idx_interval_end'")).toLongLong(), 1);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT name FROM goal")).toString(), QStringLiteral("Goal G"));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT ended_at FROM activity_interval")).toDouble(), 2.0);
    });
}

TEST_F(AppDatabaseOpeningTest, AFileOfAnEarlierBuildGetsTheIntervalsIndexWithEveryColumn)
{
    createOurs();
    // As a file written before the fifth migration looks.
    runSql(databasePath(), undoIntervalDays);
    runSql(databasePath(), undoRunTimelines);
    runSql(databasePath(), undoIntervalColumns);
    runSql(databasePath(), "INSERT INTO activity_interval (started_at, ended_at, state, bundle_id, is_browser) "
                           "  VALUES (1, 2, 'active', 'org.gnome.TextEditor', 0);");

    AppDatabase database(DatabaseLocation::production());
    EXPECT_EQ(Migrator::appliedIdentifiers(database.writer()), Schema::identifiers());
    database.read([](Connection &db) {
        const auto indexCount = [&](const char *name) {
            return db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name = ?"), {QLatin1String(name)})
                .toLongLong();
        };
        EXPECT_EQ(indexCount("idx_interval_columns"), 1);
        EXPECT_EQ(indexCount("idx_interval_range"), 0);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT bundle_id FROM activity_interval WHERE started_at >= 1")).toString(),
                  QStringLiteral("org.gnome.TextEditor"));
        // the rows of a stretch come from the index alone
        const QString plan =
            db.rows(QStringLiteral("EXPLAIN QUERY PLAN SELECT id, started_at, ended_at, state, bundle_id, app_name, host, "
                                   "path, is_browser FROM activity_interval WHERE started_at >= 0 AND started_at < 9"))
                .front()
                .text(QStringLiteral("detail"));
        EXPECT_TRUE(plan.contains(QStringLiteral("COVERING INDEX idx_interval_columns"))) << plan.toStdString();
    });
}

TEST_F(AppDatabaseOpeningTest, AFileOfAnEarlierBuildGetsTheTimelinesOfItsFinishedSessions)
{
    createOurs();
    // As a file written before the sixth migration looks, with runs of every sort.
    runSql(databasePath(), undoIntervalDays);
    runSql(databasePath(), undoRunTimelines);
    runSql(databasePath(),
           "INSERT INTO session (id, goal_id, started_at, ended_at, planned_seconds) VALUES"
           "  ('done', 'G', 100, 400, 300), ('bare', NULL, 500, 600, 60), ('odd', NULL, 700, 800, 60),"
           "  ('running', NULL, 900, NULL, 60), ('empty', NULL, 1000, 1100, 60);"
           "INSERT INTO focus_run (session_id, goal_id, kind, started_at, ended_at, seconds, ordinal, offset_seconds, "
           "                       bundle_id, app_name, host, ended_by) VALUES"
           "  ('done', 'G', 'drift', 200.5, 400, 200, 1, 100, 'firefox-esr', 'Firefox', 'news.example.com', 'sessionEnd'),"
           "  ('done', 'G', 'focused', 100, 200.5, 101, 0, 0, 'code', NULL, NULL, 'drift'),"
           "  ('bare', NULL, 'idle', 500, 600, 100, 0, 0, NULL, NULL, NULL, NULL),"
           "  ('odd', NULL, 'paused', 700, 750, 50, 0, 0, NULL, NULL, NULL, NULL),"
           "  ('odd', NULL, 'focused', 750, 800, 50, 1, 50, NULL, NULL, NULL, NULL),"
           "  ('running', NULL, 'focused', 900, 950, 50, 0, 0, NULL, NULL, NULL, NULL);");

    AppDatabase database(DatabaseLocation::production());
    EXPECT_EQ(Migrator::appliedIdentifiers(database.writer()), Schema::identifiers());
    database.read([](Connection &db) {
        // Finished sessions whose runs this build reads; a kind it does not know leaves the rows the answer.
        QStringList stored;
        const QString values =
            QStringLiteral("SELECT session_id, last_started_at, runs FROM run_timeline ORDER BY session_id");
        for (const Row &row : db.rows(values)) {
            const QString id = row.text(QStringLiteral("session_id"));
            SCOPED_TRACE(id.toStdString());
            stored.append(id);
            const QByteArray bytes = row.value(QStringLiteral("runs")).toByteArray();
            RunTimeline::SharedTexts texts;
            std::vector<FocusRun> runs;
            RunTimeline::decode(std::string_view(bytes.constData(), std::size_t(bytes.size())), id, texts, runs);
            EXPECT_EQ(runs, FocusRunStore::runsOfSession(id, db));
            EXPECT_EQ(row.real(QStringLiteral("last_started_at")), runs.back().startedAt);
        }
        EXPECT_EQ(stored, (QStringList{"bare", "done"}));
        for (const double start : {0.0, 300.0, 550.0}) {
            SCOPED_TRACE(start);
            EXPECT_EQ(RunCache().kept(start, db), FocusRunStore::runs(start, 1e12, db));
        }
    });
}

TEST_F(AppDatabaseOpeningTest, AFileOfAnEarlierBuildGetsTheValuesOfItsPastDays)
{
    createOurs();
    // As a file written before the seventh migration looks: intervals over three day buckets, the
    // last one, the latest, with an open interval; one with a state this build does not know.
    runSql(databasePath(), undoIntervalDays);
    runSql(databasePath(),
           "INSERT INTO activity_interval (started_at, ended_at, state, bundle_id, app_name, host, path, is_browser) VALUES"
           "  (86400, 86500, 'active', 'firefox-esr', 'Firefox', 'docs.example', '/a', 1),"
           "  (86300, 86400, 'idle', NULL, NULL, NULL, NULL, 0),"
           "  (172799.5, 172900, 'active', 'org.editor', NULL, NULL, NULL, 0),"
           "  (200000, 200100, 'dreaming', NULL, NULL, NULL, NULL, 0),"
           "  (259300, 259400, 'locked', NULL, NULL, NULL, NULL, 0),"
           "  (259400, NULL, 'active', 'org.term', NULL, NULL, NULL, 0);");

    AppDatabase database(DatabaseLocation::production());
    EXPECT_EQ(Migrator::appliedIdentifiers(database.writer()), Schema::identifiers());
    database.read([](Connection &db) {
        // Buckets 0 and 1 (86400 and 172799.5 start in 1) get their values; 2 holds a state this
        // build does not know, 3 the open interval.
        std::vector<qint64> days;
        for (const Row &row : db.rows(QStringLiteral("SELECT day, intervals FROM interval_day ORDER BY day"))) {
            const qint64 day = row.integer(QStringLiteral("day"));
            days.push_back(day);
            const QByteArray bytes = row.value(QStringLiteral("intervals")).toByteArray();
            std::vector<IntervalDay::Shown> shown;
            std::vector<IntervalDay::Interval> intervals;
            IntervalDay::decode(std::string_view(bytes.constData(), std::size_t(bytes.size())), shown, intervals);
            EXPECT_EQ(qint64(intervals.size()),
                      db.scalar(QStringLiteral("SELECT count(*) FROM activity_interval WHERE started_at >= ? AND started_at < ?"),
                                {double(day) * 86400, double(day + 1) * 86400})
                          .toLongLong());
        }
        EXPECT_EQ(days, (std::vector<qint64>{0, 1}));
    });
    database.write([](Connection &db) {
        db.execute(QStringLiteral("DELETE FROM activity_interval WHERE state = 'dreaming'"));
        IntervalCache cache;
        const std::span<const ActivityInterval> kept = cache.overlapping(0, 300000, db);
        EXPECT_EQ(std::vector(kept.begin(), kept.end()), IntervalStore::overlapping(0, 300000, db));
    });
}

TEST_F(AppDatabaseOpeningTest, TheDatabaseAndItsFolderArePrivateWhateverTheUmask)
{
    const mode_t saved = ::umask(0);
    {
        AppDatabase database(DatabaseLocation::production());
        database.saveGoal(makeGoal(QStringLiteral("G")));
        EXPECT_EQ(modeOf(folder()), 0700u);
        for (const char *suffix : {"", "-wal", "-shm"}) {
            SCOPED_TRACE(suffix);
            EXPECT_EQ(modeOf(databasePath() + QLatin1String(suffix)), 0600u);
        }
    }
    // A folder and files that an earlier build or the user left open are tightened; -wal and -shm
    // exist while a connection is open.
    AppDatabase first(DatabaseLocation::production());
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0755), 0);
    for (const char *suffix : {"", "-wal", "-shm"})
        ASSERT_EQ(::chmod(QFile::encodeName(databasePath() + QLatin1String(suffix)).constData(), 0644), 0);
    AppDatabase again(DatabaseLocation::production());
    EXPECT_EQ(modeOf(folder()), 0700u);
    for (const char *suffix : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        EXPECT_EQ(modeOf(databasePath() + QLatin1String(suffix)), 0600u);
    }
    ::umask(saved);
}

TEST_F(AppDatabaseOpeningTest, ALockedFileFailsAfterAShortWaitSayingAnotherProgramUsesIt)
{
    createOurs();
    AppDatabase database(DatabaseLocation::production());
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(databasePath()).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO heartbeat VALUES (1, 5)", nullptr, nullptr, nullptr), SQLITE_OK);

    try {
        database.saveGoal(makeGoal(QStringLiteral("H")));
        ADD_FAILURE() << "a write went through a held lock";
    } catch (const DatabaseError &error) {
        EXPECT_TRUE(error.isBusy());
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("in use by another program")));
    }
    EXPECT_TRUE(openingMessage().contains(QStringLiteral("in use by another program")));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    database.saveGoal(makeGoal(QStringLiteral("H")));
}

TEST_F(AppDatabaseOpeningTest, AFullDiskSaysSoAndLeavesNothingHalfWritten)
{
    AppDatabase database(DatabaseLocation::production());
    database.saveGoal(makeGoal(QStringLiteral("G")));
    // The file may not grow past its current pages: as far as SQLite can tell, the disk is full.
    database.write([](Connection &db) {
        const qint64 pages = db.scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)).toLongLong(), pages);
    });

    try {
        database.write([](Connection &db) {
            for (int i = 0; i < 5000; ++i)
                db.execute(QStringLiteral("INSERT INTO activity_interval (started_at, ended_at, state, bundle_id) "
                                          "VALUES (?, ?, 'active', 'org.example.editor')"),
                           {double(i), double(i + 1)});
        });
        ADD_FAILURE() << "the writes fitted in the file";
    } catch (const DatabaseError &error) {
        EXPECT_EQ(error.primaryCode(), SQLITE_FULL);
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("the disk is full"))) << error.what();
    }
    EXPECT_EQ(database.read([](Connection &db) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM activity_interval")).toLongLong();
    }), 0);
}

// The first open writes files of its own before SQLite writes anything: their failure on a full
// disk must say so too, naming the database, and not send the user to check its permissions.
TEST_F(AppDatabaseOpeningTest, AFullDiskAtTheFirstOpenSaysSo)
{
    const TmpfsMount disk(home.path("data"), QStringLiteral("256k"));
    if (!disk.mounted)
        GTEST_SKIP() << "cannot mount a tmpfs here (the test needs root)";
    ASSERT_TRUE(QDir().mkpath(folder()));
    {
        QFile filler(home.path("data/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    try {
        AppDatabase database(DatabaseLocation::production());
        ADD_FAILURE() << "opened on a full disk";
    } catch (const DatabaseFileError &error) {
        ASSERT_TRUE(error.cause());
        EXPECT_TRUE(error.cause()->isDiskFull()) << error.cause()->detail().toStdString();
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  QStringLiteral("The Quillmark database %1 cannot grow: the disk is full. Free some space and try again.")
                      .arg(databasePath()));
    }
}

TEST_F(AppDatabaseOpeningTest, DamageFoundByTheMaintenanceIsReportedAndTheFileKept)
{
    {
        AppDatabase database(DatabaseLocation::production());
        addIntervals(database, 0, 2000);
    }
    // Damage the last page of the interval table, far from the pages the opening reads.
    const qint64 page = [&] {
        AppDatabase database(DatabaseLocation::production());
        return database.read([](Connection &db) {
            return db.scalar(QStringLiteral("SELECT max(pageno) FROM dbstat WHERE name = 'activity_interval'")).toLongLong();
        });
    }();
    QByteArray bytes = contentsOf(databasePath());
    const qint64 pageSize = 4096;
    bytes.replace((page - 1) * pageSize, pageSize, QByteArray(pageSize, '\x5a'));
    writeFile(databasePath(), bytes);

    AppDatabase database(DatabaseLocation::production());
    try {
        database.runMaintenance(100000, 0, Calendar::current());
        ADD_FAILURE() << "the damage went unnoticed";
    } catch (const DatabaseError &error) {
        EXPECT_TRUE(error.isDamage());
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.contains(databasePath() + QStringLiteral(" is damaged"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("sqlite3"))) << message.toStdString();
    }
    EXPECT_EQ(contentsOf(databasePath()).mid((page - 1) * pageSize, pageSize), QByteArray(pageSize, '\x5a'));
}

namespace {

qint64 sessionCount(AppDatabase &database)
{
    return database.read([](Connection &db) { return db.scalar(QStringLiteral("SELECT count(*) FROM session")).toLongLong(); });
}

QString integrityOf(AppDatabase &database)
{
    return database.read([](Connection &db) { return db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(); });
}

// A file of its own history, laid out unlike the one it replaces: a log of that one replayed into
// it would damage it.
void writeBackup(const QString &path, int sessions)
{
    AppDatabase backup(DatabaseLocation::temporary(QStringLiteral("backup")));
    backup.saveGoal(makeGoal(QStringLiteral("B")));
    addIntervals(backup, 0, 3000, QStringLiteral("org.example.backup"));
    for (int i = 0; i < sessions; ++i)
        backup.insertSession(endedSession(QStringLiteral("B%1").arg(i), QStringLiteral("B"), 9000 + i * 3600,
                                          9500 + i * 3600));
    backup.writer().writeWithoutTransaction([&](Connection &db) { db.execute(QStringLiteral("VACUUM INTO ?"), {path}); });
}

// As a restore or a sync tool does: a rename over the file, which then is another file.
bool putInPlace(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

// The trial of a backup restored while Quillmark runs, and its kin: whatever happened to the file,
// nothing of it stays at the path to be replayed into the next file there.
TEST_F(AppDatabaseOpeningTest, AFileThatLeavesItsPathIsCheckpointedAndLetGo)
{
    enum class Change { moved, replaced, deleted };
    const QString away = databasePath() + QStringLiteral(".away");
    const QString backup = home.path("backup.sqlite");
    writeBackup(backup, 4);
    for (const Change change : {Change::moved, Change::replaced, Change::deleted}) {
        SCOPED_TRACE(int(change));
        {
            AppDatabase database(DatabaseLocation::production());
            addEndedSessions(database, 0, 3);
            EXPECT_TRUE(database.checkFileInPlace());
            if (change == Change::moved)
                ASSERT_TRUE(QFile::rename(databasePath(), away));
            else if (change == Change::replaced)
                ASSERT_TRUE(QFile::copy(backup, away) && putInPlace(away, databasePath()));
            else
                ASSERT_TRUE(QFile::remove(databasePath()));

            EXPECT_FALSE(database.checkFileInPlace());
            EXPECT_FALSE(QFile::exists(databasePath() + QStringLiteral("-wal")));
            EXPECT_FALSE(QFile::exists(databasePath() + QStringLiteral("-shm")));
            try {
                database.saveGoal(makeGoal(QStringLiteral("late")));
                ADD_FAILURE() << "a write went into the file that left";
            } catch (const DatabaseError &error) {
                EXPECT_TRUE(error.isFileGone());
            }
            EXPECT_FALSE(database.checkFileInPlace());
        } // quit

        AppDatabase next(DatabaseLocation::production()); // start
        EXPECT_EQ(next.setAsideLog(), std::nullopt);
        EXPECT_EQ(integrityOf(next), QStringLiteral("ok"));
        EXPECT_EQ(sessionCount(next), change == Change::replaced ? 4 : 0);
        if (change == Change::moved) {
            // the file moved away got what its log held
            Connection reader = Connection::openFileReadOnly(away);
            EXPECT_EQ(reader.scalar(QStringLiteral("SELECT count(*) FROM session")).toLongLong(), 3);
            EXPECT_EQ(reader.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        }
        for (const char *suffix : {"", "-wal", "-shm", "-owner", ".away"})
            QFile::remove(databasePath() + QLatin1String(suffix));
    }
}

// After a crash the log holds the last changes: replayed into its own file, set aside beside any other.
TEST_F(AppDatabaseOpeningTest, ALogLeftByACrashIsReplayedOnlyIntoItsOwnFile)
{
    enum class After { nothing, replaced, deleted };
    const QString backup = home.path("backup.sqlite");
    writeBackup(backup, 4);
    for (const After after : {After::nothing, After::replaced, After::deleted}) {
        SCOPED_TRACE(int(after));
        { AppDatabase database(DatabaseLocation::production()); addEndedSessions(database, 0, 2); }
        crashAfter([] {
            auto *database = new AppDatabase(DatabaseLocation::production()); // never closed
            addEndedSessions(*database, 2, 3);
        });
        ASSERT_GT(QFileInfo(databasePath() + QStringLiteral("-wal")).size(), 0);
        if (after == After::replaced) {
            const QString copy = databasePath() + QStringLiteral(".copy");
            ASSERT_TRUE(QFile::copy(backup, copy) && putInPlace(copy, databasePath()));
        } else if (after == After::deleted) {
            ASSERT_TRUE(QFile::remove(databasePath()));
        }

        AppDatabase next(DatabaseLocation::production());
        EXPECT_EQ(integrityOf(next), QStringLiteral("ok"));
        switch (after) {
        case After::nothing:
            EXPECT_EQ(sessionCount(next), 5);
            EXPECT_EQ(next.setAsideLog(), std::nullopt);
            break;
        case After::replaced:
        case After::deleted:
            EXPECT_EQ(sessionCount(next), after == After::replaced ? 4 : 0);
            ASSERT_TRUE(next.setAsideLog());
            EXPECT_TRUE(next.setAsideLog()->startsWith(databasePath() + QStringLiteral("-wal.set-aside-")));
            EXPECT_GT(QFileInfo(*next.setAsideLog()).size(), 0);
            break;
        }
        QDir(folder()).removeRecursively();
    }
}
