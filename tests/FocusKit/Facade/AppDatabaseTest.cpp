#include "FocusKit/Facade/AppDatabase.h"

#include "FocusKit/Classification/ClassificationSeeder.h"
#include "FocusKit/Facade/CompactionError.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Schema/Migrator.h"
#include "FocusKit/Storage/Schema/Schema.h"
#include "FocusKit/Storage/Stores/FocusRunStore.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"
#include "tests/FocusKit/Storage/StorageTestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

using namespace focuskit;
using namespace focuskit::testing;

namespace {
qint64 bundledRuleCount()
{
    const ClassificationSeeder::Seed seed = ClassificationSeeder::bundled();
    return qint64(seed.apps.size() + seed.sites.size());
}

qint64 scalar(AppDatabase &database, const QString &sql)
{
    return database.read([&](Connection &db) { return db.scalar(sql).toLongLong(); });
}

QString category(AppDatabase &database, const QString &kind, const QString &match)
{
    return database.read([&](Connection &db) {
        return db.scalar(QStringLiteral("SELECT category || '/' || source FROM classification WHERE kind = ? AND match = ?"),
                         {kind, match})
            .toString();
    });
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct AppDatabaseFileTest : ::testing::Test
{
    TemporaryHome home;
    QString databasePath() const { return home.path("data/Quillmark/quillmark.sqlite"); }
};
} // namespace

TEST_F(AppDatabaseFileTest, OpeningANewFileMigratesAndSeedsTheRules)
{
    AppDatabase database(DatabaseLocation::production());

    EXPECT_TRUE(QFileInfo::exists(databasePath()));
    EXPECT_EQ(Migrator::appliedIdentifiers(database.writer()), Schema::identifiers());
    EXPECT_EQ(scalar(database, QStringLiteral("SELECT count(*) FROM classification WHERE source = 'bundled'")),
              bundledRuleCount());
    // No session and no active goal: nothing to seed the default list from.
    EXPECT_TRUE(database.defaultWorkList().empty());
    database.read([](Connection &db) {
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA foreign_keys")).toLongLong(), 1);
    });
}

TEST_F(AppDatabaseFileTest, ReopeningRunsNoMigrationRefreshesBundledRulesAndKeepsUserRulesAndTheList)
{
    const std::vector<WorkTarget> list{appTarget("D1", QStringLiteral("default-work-list"), "code")};
    {
        AppDatabase database(DatabaseLocation::production());
        database.replaceDefaultWorkList(list);
        database.write([](Connection &db) {
            db.execute(QStringLiteral("UPDATE classification SET category = 'writing', source = 'user' "
                                      "WHERE kind = 'app' AND match = 'gimp'"));
            db.execute(QStringLiteral("UPDATE classification SET category = 'media' WHERE kind = 'app' AND match = 'code'"));
            // The user's rule in place of a bundled one, then deleted: the bundled rule comes back.
            db.execute(QStringLiteral("UPDATE classification SET category = 'media', source = 'user' "
                                      "WHERE kind = 'site' AND match = 'github.com'"));
            db.execute(QStringLiteral("DELETE FROM classification WHERE kind = 'site' AND match = 'github.com'"));
            // A rerun of "v1.focus" would fail on existing tables; a rerun of the second would add this back.
            db.execute(QStringLiteral("DROP TABLE default_work_target"));
            db.execute(QStringLiteral("CREATE TABLE default_work_target (id TEXT PRIMARY KEY, kind TEXT NOT NULL, "
                                      "bundle_id TEXT, host TEXT, path_prefix TEXT, added_at REAL NOT NULL, marker TEXT)"));
        });
        database.replaceDefaultWorkList(list);
        // A session that a reseed would copy from.
        database.saveGoal(makeGoal(QStringLiteral("G")));
        database.startSession(makeSession("S", QStringLiteral("G")), std::nullopt, {appTarget("T", "G", "gimp")});
    }

    AppDatabase database(DatabaseLocation::production());
    EXPECT_EQ(Migrator::appliedIdentifiers(database.writer()), Schema::identifiers());
    EXPECT_TRUE(database.read([](Connection &db) { return db.row(QStringLiteral("SELECT marker FROM default_work_target")); }));
    EXPECT_EQ(category(database, QStringLiteral("app"), QStringLiteral("gimp")), QStringLiteral("writing/user"));
    EXPECT_EQ(category(database, QStringLiteral("app"), QStringLiteral("code")), QStringLiteral("dev/bundled"));
    EXPECT_EQ(category(database, QStringLiteral("site"), QStringLiteral("github.com")), QStringLiteral("dev/bundled"));
    EXPECT_EQ(database.defaultWorkList(), list);
}

TEST_F(AppDatabaseFileTest, ReopeningAFileWhoseRulesAreCurrentWritesNoRow)
{
    AppDatabase(DatabaseLocation::production()).write([](Connection &db) {
        db.execute(QStringLiteral("UPDATE classification SET category = 'writing', source = 'user' "
                                  "WHERE kind = 'app' AND match = 'gimp'"));
    });

    AppDatabase database(DatabaseLocation::production());
    EXPECT_EQ(scalar(database, QStringLiteral("SELECT total_changes()")), 0);
    EXPECT_EQ(category(database, QStringLiteral("app"), QStringLiteral("gimp")), QStringLiteral("writing/user"));
}

TEST_F(AppDatabaseFileTest, TemporaryWithTheSameNameOpensTheSameFile)
{
    AppDatabase(DatabaseLocation::temporary(QStringLiteral("shared"))).saveGoal(makeGoal(QStringLiteral("G")));
    AppDatabase again(DatabaseLocation::temporary(QStringLiteral("shared")));
    EXPECT_EQ(scalar(again, QStringLiteral("SELECT count(*) FROM goal")), 1);
    EXPECT_TRUE(QFileInfo::exists(home.path("tmp/quillmark-shared.sqlite")));
}

TEST(AppDatabase, InMemoryDatabasesAreSeparateAndEmpty)
{
    AppDatabase first(DatabaseLocation::inMemory());
    AppDatabase second(DatabaseLocation::inMemory());
    first.saveGoal(makeGoal(QStringLiteral("G")));
    EXPECT_EQ(scalar(second, QStringLiteral("SELECT count(*) FROM goal")), 0);
    EXPECT_EQ(scalar(second, QStringLiteral("SELECT count(*) FROM classification")), bundledRuleCount());
}

TEST_F(AppDatabaseFileTest, DeleteEverythingLeavesNoErasedRowInTheFileOrItsLog)
{
    const QByteArray host = "erase-me-7f3a9.example";
    AppDatabase database(DatabaseLocation::production());
    const std::vector<WorkTarget> list{siteTarget("D1", QStringLiteral("default-work-list"), "kept.example")};
    database.replaceDefaultWorkList(list);
    database.saveGoal(makeGoal(QStringLiteral("G")));
    database.startSession(makeSession("S", QStringLiteral("G")), std::nullopt,
                          {siteTarget("T", QStringLiteral("G"), QString::fromLatin1(host))});
    database.write([&](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO classification VALUES ('site', ?, 'dev', 'user')"), {QString::fromLatin1(host)});
        db.execute(QStringLiteral("INSERT INTO activity_interval (started_at, state, host) VALUES (1, 'active', ?)"),
                   {QString::fromLatin1(host)});
        db.execute(QStringLiteral("INSERT INTO heartbeat (id, at) VALUES (1, 2)"));
        db.execute(QStringLiteral("INSERT INTO day_rollup (day, goal_id) VALUES ('2024-01-01', NULL)"));
        db.execute(QStringLiteral("INSERT INTO category_day_rollup VALUES ('2024-01-01', 'dev', 60)"));
        db.execute(QStringLiteral("INSERT INTO score_day VALUES ('2024-01-01', 1, 60)"));
        db.execute(QStringLiteral("INSERT INTO log_entry VALUES ('L', 'G', 1, 2, 'count', NULL)"));
        // also kept in its day's stored value
        db.execute(QStringLiteral("INSERT INTO activity_interval (started_at, ended_at, state, host) VALUES (100000, 100001, 'active', ?)"),
                   {QString::fromLatin1(host)});
        IntervalStore::storeMissingDays(3 * 86400, db);
        // also kept in the session's stored timeline
        FocusRun run;
        run.sessionId = QStringLiteral("S");
        run.host = QString::fromLatin1(host);
        FocusRunStore::insertRuns(std::vector{run}, db);
    });
    // Part of the data in the main file, part only in the log: both places must be cleaned.
    database.writer().writeWithoutTransaction([](Connection &db) { db.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")); });
    database.write([&](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO activity_interval (started_at, state, host) VALUES (3, 'active', ?)"),
                   {QString::fromLatin1(host)});
    });
    const QString wal = databasePath() + QStringLiteral("-wal");
    ASSERT_TRUE(contentsOf(databasePath()).contains(host));
    ASSERT_TRUE(contentsOf(wal).contains(host));

    database.deleteEverything();

    EXPECT_FALSE(contentsOf(databasePath()).contains(host));
    EXPECT_FALSE(contentsOf(wal).contains(host));
    for (const char *table : {"interval_day", "run_timeline", "focus_run", "session_target", "session", "log_entry", "work_target",
                              "goal", "activity_interval", "heartbeat", "day_rollup", "category_day_rollup",
                              "score_day"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(scalar(database, QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)), 0);
    }
    EXPECT_EQ(scalar(database, QStringLiteral("SELECT count(*) FROM classification")), bundledRuleCount());
    EXPECT_EQ(scalar(database, QStringLiteral("SELECT count(*) FROM classification WHERE source = 'user'")), 0);
    EXPECT_EQ(database.defaultWorkList(), list);
    EXPECT_EQ(Migrator::appliedIdentifiers(database.writer()), Schema::identifiers());
    // The database stays usable.
    database.saveGoal(makeGoal(QStringLiteral("after")));
}

TEST(AppDatabase, FailedEraseDeletesNothing)
{
    AppDatabase database(DatabaseLocation::inMemory());
    database.saveGoal(makeGoal(QStringLiteral("G")));
    database.write([](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO score_day VALUES ('2024-01-01', 1, 60)"));
        db.execute(QStringLiteral("CREATE TRIGGER keep_scores BEFORE DELETE ON score_day BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    });
    EXPECT_THROW(database.deleteEverything(), DatabaseError);
    EXPECT_EQ(scalar(database, QStringLiteral("SELECT count(*) FROM goal")), 1);
}

TEST_F(AppDatabaseFileTest, FailedCompactionIsToldApartFromAFailedErase)
{
    AppDatabase database(DatabaseLocation::production());
    database.saveGoal(makeGoal(QStringLiteral("G")));
    // A second connection inside a read keeps the old pages in use, so the compaction cannot finish.
    Connection reader = Connection::openFile(databasePath());
    reader.execute(QStringLiteral("BEGIN"));
    ASSERT_EQ(reader.scalar(QStringLiteral("SELECT count(*) FROM goal")).toLongLong(), 1);

    try {
        database.deleteEverything();
        FAIL() << "the compaction succeeded beside an open read";
    } catch (const CompactionError &error) {
        EXPECT_FALSE(QString::fromUtf8(error.what()).isEmpty());
    }
    EXPECT_EQ(scalar(database, QStringLiteral("SELECT count(*) FROM goal")), 0);

    reader.execute(QStringLiteral("COMMIT"));
    database.deleteEverything(); // nothing holds the file any more
}
