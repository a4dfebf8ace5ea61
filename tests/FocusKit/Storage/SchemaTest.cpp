#include "FocusKit/Storage/Schema.h"

#include "FocusKit/Storage/DatabaseError.h"
#include "FocusKit/Storage/DatabaseQueue.h"
#include "FocusKit/Storage/Migrator.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace focuskit;

namespace {
QStringList names(DatabaseQueue &queue, const char *type)
{
    return queue.read([&](Connection &db) {
        QStringList result;
        for (const Row &row : db.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND name NOT LIKE "
                                                     "'sqlite_%' ORDER BY name"),
                                      {QString::fromLatin1(type)}))
            result.append(row.text(QStringLiteral("name")));
        return result;
    });
}

void migrate(DatabaseQueue &queue)
{
    Migrator migrator;
    Schema::registerMigrations(migrator);
    migrator.migrate(queue);
}

qint64 count(Connection &db, const QString &table)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLongLong();
}

struct SchemaTest : ::testing::Test
{
    DatabaseQueue queue = DatabaseQueue::openInMemory();
    void SetUp() override { migrate(queue); }
};
} // namespace

TEST_F(SchemaTest, NewDatabaseHasEveryTableAndIndex)
{
    EXPECT_EQ(Migrator::appliedIdentifiers(queue), QStringList({QStringLiteral("v1.focus"), QStringLiteral("v2.defaultWorkList")}));
    EXPECT_EQ(names(queue, "table"),
              QStringList({"activity_interval", "category_day_rollup", "classification", "day_rollup",
                           "default_work_target", "focus_run", "goal", "heartbeat", "log_entry", "quillmark_migrations",
                           "score_day", "session", "session_target", "work_target"}));
    EXPECT_EQ(names(queue, "index"),
              QStringList({"idx_interval_open", "idx_interval_range", "idx_run_goal", "idx_run_kind", "idx_run_session",
                           "idx_session_goal", "idx_session_time", "idx_work_goal", "idx_work_lookup"}));
    const QString openIndex = queue.read([](Connection &db) {
        return db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'idx_interval_open'")).toString();
    });
    EXPECT_EQ(openIndex, QStringLiteral("CREATE INDEX idx_interval_open ON activity_interval(ended_at)\nWHERE ended_at IS NULL"));
}

TEST_F(SchemaTest, ColumnDefaultsAreTheStoredTextsOfTheEnumerations)
{
    queue.write([](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO goal (id, name, color_hex, created_at) VALUES ('g', 'Write', '#4CD676', 0)"));
        db.execute(QStringLiteral("INSERT INTO session (id, started_at, planned_seconds) VALUES ('s', 0, 60)"));
        db.execute(QStringLiteral("INSERT INTO activity_interval (started_at, state) VALUES (0, 'active')"));
        const Row goal = *db.row(QStringLiteral("SELECT * FROM goal"));
        EXPECT_EQ(goal.text(QStringLiteral("target_unit")), QStringLiteral("seconds"));
        EXPECT_EQ(goal.text(QStringLiteral("state")), QStringLiteral("active"));
        EXPECT_EQ(goal.integer(QStringLiteral("sort_order")), 0);
        const Row session = *db.row(QStringLiteral("SELECT * FROM session"));
        EXPECT_EQ(session.text(QStringLiteral("source")), QStringLiteral("manual"));
        EXPECT_EQ(session.integer(QStringLiteral("hard_stop")), 1);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT is_browser FROM activity_interval")).toLongLong(), 0);
    });
}

TEST_F(SchemaTest, ConstraintsOfTheHeartbeatAndTheRollups)
{
    queue.write([](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO heartbeat (id, at) VALUES (1, 10)"));
        try {
            db.execute(QStringLiteral("INSERT INTO heartbeat (id, at) VALUES (?, ?)"), {2, 20.0});
            ADD_FAILURE() << "a second heartbeat row was accepted";
        } catch (const DatabaseError &error) {
            EXPECT_EQ(error.extendedCode(), SQLITE_CONSTRAINT_CHECK);
        }
        // The all-goals row has goal_id NULL, which the key does not make unique.
        db.execute(QStringLiteral("INSERT INTO day_rollup (day, goal_id) VALUES ('2024-03-05', NULL)"));
        db.execute(QStringLiteral("INSERT INTO day_rollup (day, goal_id) VALUES ('2024-03-05', NULL)"));
        EXPECT_EQ(count(db, QStringLiteral("day_rollup")), 2);
        db.execute(QStringLiteral("INSERT INTO day_rollup (day, goal_id) VALUES ('2024-03-05', 'g')"));
        EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO day_rollup (day, goal_id) VALUES (?, ?)"),
                                {QStringLiteral("2024-03-05"), QStringLiteral("g")}),
                     DatabaseError);
    });
}

TEST_F(SchemaTest, ForeignKeysAreEnforcedAndCascade)
{
    queue.write([](Connection &db) {
        EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO work_target (id, goal_id, kind, added_at) VALUES (?, ?, ?, ?)"),
                                {QStringLiteral("w0"), QStringLiteral("nobody"), QStringLiteral("app"), 0.0}),
                     DatabaseError);

        db.execute(QStringLiteral("INSERT INTO goal (id, name, color_hex, created_at) VALUES ('g', 'Write', '#4CD676', 0)"));
        db.execute(QStringLiteral("INSERT INTO work_target (id, goal_id, kind, bundle_id, added_at) VALUES ('w', 'g', 'app', 'code', 0)"));
        db.execute(QStringLiteral("INSERT INTO log_entry (id, goal_id, at, amount, unit) VALUES ('l', 'g', 0, 3, 'count')"));
        db.execute(QStringLiteral("INSERT INTO session (id, goal_id, started_at, ended_at, planned_seconds) VALUES ('s', 'g', 0, 60, 60)"));
        db.execute(QStringLiteral("INSERT INTO session_target (session_id, kind, bundle_id) VALUES ('s', 'app', 'code')"));
        db.execute(QStringLiteral("INSERT INTO focus_run (session_id, goal_id, kind, started_at, ended_at, seconds, ordinal, "
                                  "offset_seconds) VALUES ('s', 'g', 'focused', 0, 60, 60, 0, 0)"));
        db.execute(QStringLiteral("INSERT INTO day_rollup (day, goal_id) VALUES ('1970-01-01', 'g')"));

        db.execute(QStringLiteral("DELETE FROM goal WHERE id = 'g'"));
        EXPECT_EQ(count(db, QStringLiteral("work_target")), 0);
        EXPECT_EQ(count(db, QStringLiteral("log_entry")), 0);
        // Sessions, runs and rollups keep the deleted goal's id.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT goal_id FROM session")).toString(), QStringLiteral("g"));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT goal_id FROM focus_run")).toString(), QStringLiteral("g"));
        EXPECT_EQ(count(db, QStringLiteral("day_rollup")), 1);

        db.execute(QStringLiteral("DELETE FROM session WHERE id = 's'"));
        EXPECT_EQ(count(db, QStringLiteral("session_target")), 0);
        EXPECT_EQ(count(db, QStringLiteral("focus_run")), 0);
    });
}

TEST_F(SchemaTest, RowIdsOfIntervalsAndRunsAreNeverReused)
{
    queue.write([](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO activity_interval (started_at, state) VALUES (0, 'active')"));
        const qint64 first = db.lastInsertRowId();
        db.execute(QStringLiteral("DELETE FROM activity_interval"));
        db.execute(QStringLiteral("INSERT INTO activity_interval (started_at, state) VALUES (1, 'idle')"));
        EXPECT_GT(db.lastInsertRowId(), first);

        db.execute(QStringLiteral("INSERT INTO session (id, started_at, planned_seconds) VALUES ('s', 0, 60)"));
        const QString run = QStringLiteral("INSERT INTO focus_run (session_id, kind, started_at, ended_at, seconds, "
                                           "ordinal, offset_seconds) VALUES ('s', 'idle', 0, 1, 1, 0, 0)");
        db.execute(run);
        const qint64 firstRun = db.lastInsertRowId();
        db.execute(QStringLiteral("DELETE FROM focus_run"));
        db.execute(run);
        EXPECT_GT(db.lastInsertRowId(), firstRun);
    });
}

TEST(Schema, SecondMigrationAddsTheDefaultListToAFileThatLacksIt)
{
    DatabaseQueue queue = DatabaseQueue::openInMemory();
    migrate(queue);
    queue.write([](Connection &db) {
        db.execute(QStringLiteral("DROP TABLE default_work_target"));
        db.execute(QStringLiteral("DELETE FROM quillmark_migrations WHERE identifier = 'v2.defaultWorkList'"));
    });
    migrate(queue);
    EXPECT_TRUE(names(queue, "table").contains(QStringLiteral("default_work_target")));
    EXPECT_EQ(Migrator::appliedIdentifiers(queue).size(), 2);
}

TEST(Schema, ReopeningAFileRunsNoMigrationAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("schema.sqlite"));
    {
        DatabaseQueue queue = DatabaseQueue::openFile(path);
        migrate(queue);
        // Marks that a rerun of either migration would undo.
        queue.write([](Connection &db) {
            db.execute(QStringLiteral("DROP INDEX idx_run_goal"));
            db.execute(QStringLiteral("INSERT INTO goal (id, name, color_hex, created_at) VALUES ('g', 'Keep', '#4CD676', 0)"));
        });
    }
    DatabaseQueue queue = DatabaseQueue::openFile(path);
    migrate(queue);
    EXPECT_FALSE(names(queue, "index").contains(QStringLiteral("idx_run_goal")));
    EXPECT_EQ(queue.read([](Connection &db) { return count(db, QStringLiteral("goal")); }), 1);
    EXPECT_EQ(queue.read([](Connection &db) { return db.scalar(QStringLiteral("PRAGMA journal_mode")).toString(); }),
              QStringLiteral("wal"));
}
