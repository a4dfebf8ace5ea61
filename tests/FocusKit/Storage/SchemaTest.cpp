#include "FocusKit/Storage/Schema/Schema.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "FocusKit/Storage/Schema/Migrator.h"
#include "tests/Support/MigratedDatabase.h"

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

using focuskit::testing::migrate;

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

// Written from the file format, not from the migration: every column's name, type, NOT NULL, default
// and key position, every foreign key, and every index as SQLite stores its statement. A file written
// by one build must open in every other, so any change here is a change of the format.
TEST_F(SchemaTest, ColumnsKeysAndIndexesAreTheFileFormat)
{
    struct Table
    {
        const char *name;
        const char *columns;
        const char *foreignKeys;
    };
    const Table tables[] = {
        {"goal",
         "id TEXT PK1, name TEXT NOT NULL, color_hex TEXT NOT NULL, symbol TEXT, target_amount INTEGER, "
         "target_unit TEXT NOT NULL DEFAULT 'seconds', target_label TEXT, target_period TEXT, "
         "state TEXT NOT NULL DEFAULT 'active', sort_order INTEGER NOT NULL DEFAULT 0, created_at REAL NOT NULL, "
         "state_changed_at REAL",
         ""},
        {"work_target",
         "id TEXT PK1, goal_id TEXT NOT NULL, kind TEXT NOT NULL, bundle_id TEXT, host TEXT, path_prefix TEXT, "
         "added_at REAL NOT NULL",
         "goal_id -> goal(id) ON DELETE CASCADE"},
        {"default_work_target",
         "id TEXT PK1, kind TEXT NOT NULL, bundle_id TEXT, host TEXT, path_prefix TEXT, added_at REAL NOT NULL", ""},
        {"classification",
         "kind TEXT NOT NULL PK1, match TEXT NOT NULL PK2, category TEXT NOT NULL, source TEXT NOT NULL", ""},
        {"activity_interval",
         "id INTEGER PK1, started_at REAL NOT NULL, ended_at REAL, state TEXT NOT NULL, bundle_id TEXT, app_name TEXT, "
         "host TEXT, path TEXT, is_browser INTEGER NOT NULL DEFAULT 0",
         ""},
        {"heartbeat", "id INTEGER PK1, at REAL NOT NULL", ""},
        {"session",
         "id TEXT PK1, goal_id TEXT, title TEXT, started_at REAL NOT NULL, ended_at REAL, "
         "planned_seconds INTEGER NOT NULL, hard_stop INTEGER NOT NULL DEFAULT 1, end_reason TEXT, "
         "source TEXT NOT NULL DEFAULT 'manual', focused_seconds INTEGER, drift_seconds INTEGER, "
         "idle_seconds INTEGER, interruptions INTEGER, longest_focus_seconds INTEGER",
         ""},
        {"session_target", "session_id TEXT NOT NULL, kind TEXT NOT NULL, bundle_id TEXT, host TEXT, path_prefix TEXT",
         "session_id -> session(id) ON DELETE CASCADE"},
        {"focus_run",
         "id INTEGER PK1, session_id TEXT NOT NULL, goal_id TEXT, kind TEXT NOT NULL, started_at REAL NOT NULL, "
         "ended_at REAL NOT NULL, seconds INTEGER NOT NULL, ordinal INTEGER NOT NULL, offset_seconds INTEGER NOT NULL, "
         "bundle_id TEXT, app_name TEXT, host TEXT, ended_by TEXT",
         "session_id -> session(id) ON DELETE CASCADE"},
        {"log_entry",
         "id TEXT PK1, goal_id TEXT NOT NULL, at REAL NOT NULL, amount INTEGER NOT NULL, unit TEXT NOT NULL, note TEXT",
         "goal_id -> goal(id) ON DELETE CASCADE"},
        {"day_rollup",
         "day TEXT NOT NULL PK1, goal_id TEXT PK2, focused_seconds INTEGER NOT NULL DEFAULT 0, "
         "logged_seconds INTEGER NOT NULL DEFAULT 0, drift_seconds INTEGER NOT NULL DEFAULT 0, "
         "session_count INTEGER NOT NULL DEFAULT 0, interruptions INTEGER NOT NULL DEFAULT 0, "
         "longest_focus_seconds INTEGER NOT NULL DEFAULT 0",
         ""},
        {"category_day_rollup", "day TEXT NOT NULL PK1, bucket TEXT NOT NULL PK2, seconds INTEGER NOT NULL", ""},
        {"score_day", "day TEXT PK1, points REAL NOT NULL, score REAL NOT NULL", ""},
        {"maintenance", "id INTEGER PK1, ran_at REAL NOT NULL", ""},
        {"run_timeline", "session_id TEXT PK1, last_started_at REAL NOT NULL, runs BLOB NOT NULL",
         "session_id -> session(id) ON DELETE CASCADE"},
        {"interval_day", "day INTEGER PK1, intervals BLOB NOT NULL", ""},
    };
    EXPECT_EQ(Migrator::appliedIdentifiers(queue),
              (QStringList{"v1.focus", "v2.defaultWorkList", "v3.readIndexes", "v4.canonicalHosts",
                           "v5.intervalColumns", "v6.runTimelines", "v7.intervalDays"}));
    // No table beyond those above and the migrator's own.
    QStringList tableNames{QStringLiteral("quillmark_migrations")};
    for (const Table &table : tables)
        tableNames.append(QString::fromLatin1(table.name));
    tableNames.sort();
    EXPECT_EQ(names(queue, "table"), tableNames);
    queue.read([&](Connection &db) {
        for (const Table &table : tables) {
            SCOPED_TRACE(table.name);
            const QString name = QString::fromLatin1(table.name);
            QStringList columns;
            for (const Row &row : db.rows(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk "
                                                         "FROM pragma_table_info(?) ORDER BY cid"),
                                          {name})) {
                QString column = row.text(QStringLiteral("name")) + u' ' + row.text(QStringLiteral("type"));
                if (row.integer(QStringLiteral("notnull")))
                    column += QStringLiteral(" NOT NULL");
                if (const auto fallback = row.optionalText(QStringLiteral("dflt_value")))
                    column += QStringLiteral(" DEFAULT ") + *fallback;
                if (const qint64 key = row.integer(QStringLiteral("pk")))
                    column += QStringLiteral(" PK%1").arg(key);
                columns.append(column);
            }
            EXPECT_EQ(columns.join(QStringLiteral(", ")), QString::fromLatin1(table.columns));
            QStringList keys;
            for (const Row &row : db.rows(QStringLiteral("SELECT \"from\", \"table\", \"to\", on_delete "
                                                         "FROM pragma_foreign_key_list(?) ORDER BY id, seq"),
                                          {name}))
                keys.append(QStringLiteral("%1 -> %2(%3) ON DELETE %4")
                                .arg(row.text(QStringLiteral("from")), row.text(QStringLiteral("table")),
                                     row.text(QStringLiteral("to")), row.text(QStringLiteral("on_delete"))));
            EXPECT_EQ(keys.join(QStringLiteral("; ")), QString::fromLatin1(table.foreignKeys));
        }
        // AUTOINCREMENT exactly where ids must never be reused.
        for (const char *table : {"activity_interval", "focus_run"}) {
            SCOPED_TRACE(table);
            const QString sql = db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"),
                                          {QString::fromLatin1(table)})
                                    .toString();
            EXPECT_TRUE(sql.contains(QStringLiteral("AUTOINCREMENT")));
        }

        QStringList indexes;
        const QString indexSql =
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name");
        for (const Row &row : db.rows(indexSql))
            indexes.append(row.text(QStringLiteral("sql")));
        EXPECT_EQ(indexes, (QStringList{
                               "CREATE INDEX idx_interval_columns ON activity_interval(started_at, ended_at, state, "
                               "bundle_id, app_name, host, path, is_browser)",
                               "CREATE INDEX idx_interval_end ON activity_interval(ended_at, started_at)",
                               "CREATE INDEX idx_interval_open ON activity_interval(ended_at)\nWHERE ended_at IS NULL",
                               "CREATE INDEX idx_log_goal ON log_entry(goal_id, at)",
                               "CREATE INDEX idx_run_goal ON focus_run(goal_id, kind, started_at)",
                               "CREATE INDEX idx_run_kind ON focus_run(kind, started_at)",
                               "CREATE INDEX idx_run_session ON focus_run(session_id, ordinal)",
                               "CREATE INDEX idx_run_start ON focus_run(started_at)",
                               "CREATE INDEX idx_session_end ON session(ended_at, started_at)",
                               "CREATE INDEX idx_session_goal ON session(goal_id, started_at)",
                               "CREATE INDEX idx_session_target_session ON session_target(session_id)",
                               "CREATE INDEX idx_session_time ON session(started_at)",
                               "CREATE INDEX idx_timeline_start ON run_timeline(last_started_at)",
                               "CREATE INDEX idx_work_goal ON work_target(goal_id)",
                               "CREATE INDEX idx_work_lookup ON work_target(kind, bundle_id, host)",
                           }));
        // Every write of a run around the store drops its session's stored timeline, every write of
        // an interval the value of its day.
        QStringList triggers;
        const QString triggerSql =
            QStringLiteral("SELECT name || ' ON ' || tbl_name AS named FROM sqlite_master WHERE type = 'trigger' ORDER BY name");
        for (const Row &row : db.rows(triggerSql))
            triggers.append(row.text(QStringLiteral("named")));
        EXPECT_EQ(triggers, (QStringList{"interval_day_delete ON activity_interval", "interval_day_insert ON activity_interval",
                                         "interval_day_update ON activity_interval", "run_timeline_delete ON focus_run",
                                         "run_timeline_insert ON focus_run", "run_timeline_update ON focus_run"}));
    });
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
    EXPECT_EQ(Migrator::appliedIdentifiers(queue).size(), 7);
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
