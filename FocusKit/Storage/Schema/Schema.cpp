#include "FocusKit/Storage/Schema/Schema.h"

#include "FocusKit/Records/HostName.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Schema/Migrator.h"
#include "FocusKit/Storage/Sqlite/Row.h"
#include "FocusKit/Storage/Stores/FocusRunStore.h"
#include "FocusKit/Storage/Stores/IntervalStore.h"

#include <QStringList>

namespace focuskit::Schema {

namespace {

// Run by both migrations: a file that recorded "v1.focus" without this table gets it from the second.
const QString createDefaultWorkTarget = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS default_work_target (\n"
    "    id TEXT PRIMARY KEY,\n"
    "    kind TEXT NOT NULL,\n"
    "    bundle_id TEXT,\n"
    "    host TEXT,\n"
    "    path_prefix TEXT,\n"
    "    added_at REAL NOT NULL\n"
    ")");

QStringList focusStatements()
{
    return {
        // Goals and work lists.
        QStringLiteral("CREATE TABLE goal (\n"
                       "    id TEXT PRIMARY KEY,\n"
                       "    name TEXT NOT NULL,\n"
                       "    color_hex TEXT NOT NULL,\n"
                       "    symbol TEXT,\n"
                       "    target_amount INTEGER,\n"
                       "    target_unit TEXT NOT NULL DEFAULT 'seconds',\n"
                       "    target_label TEXT,\n"
                       "    target_period TEXT,\n"
                       "    state TEXT NOT NULL DEFAULT 'active',\n"
                       "    sort_order INTEGER NOT NULL DEFAULT 0,\n"
                       "    created_at REAL NOT NULL,\n"
                       "    state_changed_at REAL\n"
                       ")"),
        QStringLiteral("CREATE TABLE work_target (\n"
                       "    id TEXT PRIMARY KEY,\n"
                       "    goal_id TEXT NOT NULL REFERENCES goal(id) ON DELETE CASCADE,\n"
                       "    kind TEXT NOT NULL,\n"
                       "    bundle_id TEXT,\n"
                       "    host TEXT,\n"
                       "    path_prefix TEXT,\n"
                       "    added_at REAL NOT NULL\n"
                       ")"),
        QStringLiteral("CREATE INDEX idx_work_goal ON work_target(goal_id)"),
        QStringLiteral("CREATE INDEX idx_work_lookup ON work_target(kind, bundle_id, host)"),
        createDefaultWorkTarget,
        QStringLiteral("CREATE TABLE classification (\n"
                       "    kind TEXT NOT NULL,\n"
                       "    match TEXT NOT NULL,\n"
                       "    category TEXT NOT NULL,\n"
                       "    source TEXT NOT NULL,\n"
                       "    PRIMARY KEY (kind, match)\n"
                       ")"),

        // Tracking.
        QStringLiteral("CREATE TABLE activity_interval (\n"
                       "    id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                       "    started_at REAL NOT NULL,\n"
                       "    ended_at REAL,\n"
                       "    state TEXT NOT NULL,\n"
                       "    bundle_id TEXT,\n"
                       "    app_name TEXT,\n"
                       "    host TEXT,\n"
                       "    path TEXT,\n"
                       "    is_browser INTEGER NOT NULL DEFAULT 0\n"
                       ")"),
        QStringLiteral("CREATE INDEX idx_interval_range ON activity_interval(started_at, ended_at)"),
        QStringLiteral("CREATE INDEX idx_interval_open ON activity_interval(ended_at)\n"
                       "WHERE ended_at IS NULL"),
        QStringLiteral("CREATE TABLE heartbeat (\n"
                       "    id INTEGER PRIMARY KEY CHECK (id = 1),\n"
                       "    at REAL NOT NULL\n"
                       ")"),

        // Sessions.
        QStringLiteral("CREATE TABLE session (\n"
                       "    id TEXT PRIMARY KEY,\n"
                       "    goal_id TEXT,\n"
                       "    title TEXT,\n"
                       "    started_at REAL NOT NULL,\n"
                       "    ended_at REAL,\n"
                       "    planned_seconds INTEGER NOT NULL,\n"
                       "    hard_stop INTEGER NOT NULL DEFAULT 1,\n"
                       "    end_reason TEXT,\n"
                       "    source TEXT NOT NULL DEFAULT 'manual',\n"
                       "    focused_seconds INTEGER,\n"
                       "    drift_seconds INTEGER,\n"
                       "    idle_seconds INTEGER,\n"
                       "    interruptions INTEGER,\n"
                       "    longest_focus_seconds INTEGER\n"
                       ")"),
        QStringLiteral("CREATE INDEX idx_session_time ON session(started_at)"),
        QStringLiteral("CREATE INDEX idx_session_goal ON session(goal_id, started_at)"),
        QStringLiteral("CREATE TABLE session_target (\n"
                       "    session_id TEXT NOT NULL REFERENCES session(id) ON DELETE CASCADE,\n"
                       "    kind TEXT NOT NULL,\n"
                       "    bundle_id TEXT,\n"
                       "    host TEXT,\n"
                       "    path_prefix TEXT\n"
                       ")"),
        QStringLiteral("CREATE TABLE focus_run (\n"
                       "    id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
                       "    session_id TEXT NOT NULL REFERENCES session(id) ON DELETE CASCADE,\n"
                       "    goal_id TEXT,\n"
                       "    kind TEXT NOT NULL,\n"
                       "    started_at REAL NOT NULL,\n"
                       "    ended_at REAL NOT NULL,\n"
                       "    seconds INTEGER NOT NULL,\n"
                       "    ordinal INTEGER NOT NULL,\n"
                       "    offset_seconds INTEGER NOT NULL,\n"
                       "    bundle_id TEXT,\n"
                       "    app_name TEXT,\n"
                       "    host TEXT,\n"
                       "    ended_by TEXT\n"
                       ")"),
        QStringLiteral("CREATE INDEX idx_run_session ON focus_run(session_id, ordinal)"),
        QStringLiteral("CREATE INDEX idx_run_kind ON focus_run(kind, started_at)"),
        QStringLiteral("CREATE INDEX idx_run_goal ON focus_run(goal_id, kind, started_at)"),
        QStringLiteral("CREATE TABLE log_entry (\n"
                       "    id TEXT PRIMARY KEY,\n"
                       "    goal_id TEXT NOT NULL REFERENCES goal(id) ON DELETE CASCADE,\n"
                       "    at REAL NOT NULL,\n"
                       "    amount INTEGER NOT NULL,\n"
                       "    unit TEXT NOT NULL,\n"
                       "    note TEXT\n"
                       ")"),

        // Rollups. The all-goals row of day_rollup has goal_id NULL, which the key does not make unique:
        // writers delete a day's rows before inserting them.
        QStringLiteral("CREATE TABLE day_rollup (\n"
                       "    day TEXT NOT NULL,\n"
                       "    goal_id TEXT,\n"
                       "    focused_seconds INTEGER NOT NULL DEFAULT 0,\n"
                       "    logged_seconds INTEGER NOT NULL DEFAULT 0,\n"
                       "    drift_seconds INTEGER NOT NULL DEFAULT 0,\n"
                       "    session_count INTEGER NOT NULL DEFAULT 0,\n"
                       "    interruptions INTEGER NOT NULL DEFAULT 0,\n"
                       "    longest_focus_seconds INTEGER NOT NULL DEFAULT 0,\n"
                       "    PRIMARY KEY (day, goal_id)\n"
                       ")"),
        QStringLiteral("CREATE TABLE category_day_rollup (\n"
                       "    day TEXT NOT NULL,\n"
                       "    bucket TEXT NOT NULL,\n"
                       "    seconds INTEGER NOT NULL,\n"
                       "    PRIMARY KEY (day, bucket)\n"
                       ")"),
        QStringLiteral("CREATE TABLE score_day (\n"
                       "    day TEXT PRIMARY KEY,\n"
                       "    points REAL NOT NULL,\n"
                       "    score REAL NOT NULL\n"
                       ")"),
    };
}

// Additive only: files written by earlier builds keep every table and row. The indexes serve the
// reads that run every second or on every dashboard (intervals by their end, the running session,
// a session's targets, a goal's log entries by time, runs by start); `maintenance` remembers when the
// daily maintenance last completed, so it can rebuild the category rows of every day since then.
QStringList readIndexStatements()
{
    return {
        QStringLiteral("CREATE INDEX idx_interval_end ON activity_interval(ended_at, started_at)"),
        QStringLiteral("CREATE INDEX idx_session_end ON session(ended_at, started_at)"),
        QStringLiteral("CREATE INDEX idx_session_target_session ON session_target(session_id)"),
        QStringLiteral("CREATE INDEX idx_log_goal ON log_entry(goal_id, at)"),
        QStringLiteral("CREATE INDEX idx_run_start ON focus_run(started_at)"),
        QStringLiteral("CREATE TABLE maintenance (\n"
                       "    id INTEGER PRIMARY KEY CHECK (id = 1),\n"
                       "    ran_at REAL NOT NULL\n"
                       ")"),
        QStringLiteral("PRAGMA application_id = %1").arg(applicationId),
    };
}

// Earlier builds stored hosts as QUrl gave them: a trailing dot kept, and internationalised names in
// Unicode or punycode depending on their top-level domain; typed work targets could only be punycode.
// Each distinct host is rewritten in HostName's form, so recorded and stored hosts compare as text.
// A host that form refuses stays as it was: it is history, and matches nothing new.
void writeHostsInCanonicalForm(Connection &db)
{
    for (const char *table : {"work_target", "default_work_target", "session_target", "activity_interval", "focus_run"}) {
        const QString name = QString::fromLatin1(table);
        const std::vector<Row> hosts =
            db.rows(QStringLiteral("SELECT DISTINCT host FROM %1 WHERE host IS NOT NULL").arg(name));
        for (const Row &row : hosts) {
            const QString stored = row.text(QStringLiteral("host"));
            const std::optional<QString> written = HostName::canonical(stored);
            if (written && *written != stored)
                db.execute(QStringLiteral("UPDATE %1 SET host = ? WHERE host = ?").arg(name), {*written, stored});
        }
    }
}

// Each finished session's runs as one value, read by the dashboards instead of their rows. A run
// written, changed or deleted around FocusRunStore (another build, a test's plain INSERT) drops its
// session's value, so no value is ever stale; the reader counts the rows to see that none is missing.
QStringList runTimelineStatements()
{
    return {
        QStringLiteral("CREATE TABLE run_timeline (\n"
                       "    session_id TEXT PRIMARY KEY REFERENCES session(id) ON DELETE CASCADE,\n"
                       "    last_started_at REAL NOT NULL,\n"
                       "    runs BLOB NOT NULL\n"
                       ")"),
        QStringLiteral("CREATE INDEX idx_timeline_start ON run_timeline(last_started_at)"),
        QStringLiteral("CREATE TRIGGER run_timeline_insert AFTER INSERT ON focus_run BEGIN\n"
                       "    DELETE FROM run_timeline WHERE session_id = NEW.session_id;\n"
                       "END"),
        QStringLiteral("CREATE TRIGGER run_timeline_update AFTER UPDATE ON focus_run BEGIN\n"
                       "    DELETE FROM run_timeline WHERE session_id IN (OLD.session_id, NEW.session_id);\n"
                       "END"),
        QStringLiteral("CREATE TRIGGER run_timeline_delete AFTER DELETE ON focus_run BEGIN\n"
                       "    DELETE FROM run_timeline WHERE session_id = OLD.session_id;\n"
                       "END"),
    };
}

// The bucket of an instant s, found by a range of the key and an exact test, so that SQL agrees with
// IntervalDay::dayOf whatever the division rounds to; a range of at most a few keys.
QString dayOfInstant(const char *instant)
{
    return QStringLiteral("day BETWEEN CAST(%1 / 86400 AS INTEGER) - 2 AND CAST(%1 / 86400 AS INTEGER) + 1\n"
                          "        AND day * 86400 <= %1 AND (day + 1) * 86400 > %1")
        .arg(QLatin1String(instant));
}

// Each past day bucket's closed intervals as one value, read by the suggestions instead of their
// rows. Any interval inserted, changed or deleted drops the value of the bucket it starts in, before
// and after, so no value is ever stale: the reader takes the rows of a bucket without one.
QStringList intervalDayStatements()
{
    return {
        QStringLiteral("CREATE TABLE interval_day (\n"
                       "    day INTEGER PRIMARY KEY,\n"
                       "    intervals BLOB NOT NULL\n"
                       ")"),
        QStringLiteral("CREATE TRIGGER interval_day_insert AFTER INSERT ON activity_interval BEGIN\n"
                       "    DELETE FROM interval_day WHERE %1;\n"
                       "END")
            .arg(dayOfInstant("NEW.started_at")),
        QStringLiteral("CREATE TRIGGER interval_day_update AFTER UPDATE ON activity_interval BEGIN\n"
                       "    DELETE FROM interval_day WHERE %1;\n"
                       "    DELETE FROM interval_day WHERE %2;\n"
                       "END")
            .arg(dayOfInstant("OLD.started_at"), dayOfInstant("NEW.started_at")),
        QStringLiteral("CREATE TRIGGER interval_day_delete AFTER DELETE ON activity_interval BEGIN\n"
                       "    DELETE FROM interval_day WHERE %1;\n"
                       "END")
            .arg(dayOfInstant("OLD.started_at")),
    };
}

} // namespace

QStringList identifiers()
{
    return {focusMigration, defaultWorkListMigration, readIndexesMigration, canonicalHostsMigration,
            intervalColumnsMigration, runTimelinesMigration, intervalDaysMigration};
}

void registerMigrations(Migrator &migrator)
{
    migrator.registerMigration(focusMigration, [](Connection &db) {
        // One statement at a time, so an error names the statement that failed.
        for (const QString &statement : focusStatements())
            db.execute(statement);
    });
    migrator.registerMigration(defaultWorkListMigration,
                               [](Connection &db) { db.execute(createDefaultWorkTarget); });
    migrator.registerMigration(readIndexesMigration, [](Connection &db) {
        for (const QString &statement : readIndexStatements())
            db.execute(statement);
    });
    migrator.registerMigration(canonicalHostsMigration, writeHostsInCanonicalForm);
    // The intervals by start with every column: the dashboard's suggestions read the rows between
    // sessions from the index alone, without a pass for their ids and a walk of the table. It leads
    // with the columns of idx_interval_range, which it replaces for every read that used that one.
    migrator.registerMigration(intervalColumnsMigration, [](Connection &db) {
        db.execute(QStringLiteral("DROP INDEX IF EXISTS idx_interval_range"));
        db.execute(QStringLiteral("CREATE INDEX idx_interval_columns ON activity_interval(started_at, ended_at, state, "
                                  "bundle_id, app_name, host, path, is_browser)"));
    });
    migrator.registerMigration(runTimelinesMigration, [](Connection &db) {
        for (const QString &statement : runTimelineStatements())
            db.execute(statement);
        FocusRunStore::storeMissingTimelines(db);
    });
    migrator.registerMigration(intervalDaysMigration, [](Connection &db) {
        for (const QString &statement : intervalDayStatements())
            db.execute(statement);
        // No clock here: every bucket before the one of the latest start is past. The daily
        // maintenance stores the rest.
        const QVariant latest = db.scalar(QStringLiteral("SELECT MAX(started_at) FROM activity_interval"));
        if (!latest.isNull())
            IntervalStore::storeMissingDays(latest.toDouble(), db);
    });
}

} // namespace focuskit::Schema
