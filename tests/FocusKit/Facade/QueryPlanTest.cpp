#include "FocusKit/Facade/AppDatabase.h"

#include "FocusKit/Tracking/IntervalWriter.h"
#include "tests/FocusKit/Analytics/AnalyticsDatabase.h"

#include <QSet>
#include <QStringList>

#include <sqlite3.h>

using namespace focuskit;

namespace {

// Tables that grow with every day of use: a statement that scans one gets slower for ever.
const QStringList historyTables = {"activity_interval", "session", "session_target", "focus_run", "log_entry",
                                   "day_rollup", "category_day_rollup", "score_day", "run_timeline",
                                   "interval_day"};

// A full scan (unless it walks an index for the first rows of a LIMIT), a search bounded only
// from above ("started_at<?"), which walks every row recorded before the bound, or a search by
// nothing under a condition: for a MIN or MAX of the row id with a WHERE, SQLite walks the table
// from its first or last row until a row meets the condition (without one it reads one row).
bool walksHistory(const QString &sql, const QString &detail, const QString &table)
{
    if (detail == QStringLiteral("SEARCH ") + table)
        return sql.contains(QStringLiteral("WHERE"));
    // A table replaced whole (the score table's rebuild) is deleted row by row, as the connection
    // notes every row it changes; that walk is the point of the statement.
    if (sql.trimmed() == QStringLiteral("DELETE FROM ") + table)
        return false;
    if (detail.startsWith(QStringLiteral("SCAN ") + table))
        return !(detail.contains(QStringLiteral(" USING ")) && sql.contains(QStringLiteral("LIMIT")));
    if (!detail.startsWith(QStringLiteral("SEARCH ") + table + u' '))
        return false;
    const QString bounds = detail.section(u'(', -1);
    return bounds.contains(u'<') && !bounds.contains(u'>') && !bounds.contains(u'=');
}

int collect(unsigned, void *context, void *statement, void *)
{
    if (const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement)))
        static_cast<QSet<QString> *>(context)->insert(QString::fromUtf8(sql));
    return 0;
}

struct QueryPlanTest : focuskit::testing::AnalyticsDatabase
{
    QSet<QString> statements;

    void SetUp() override
    {
        goal(QStringLiteral("G"));
        appTarget(QStringLiteral("G"), QStringLiteral("org.gnome.TextEditor"));
        const double yesterday = now - 86400;
        session(QStringLiteral("OLD"), yesterday, yesterday + 1800, QStringLiteral("G"));
        interval(yesterday, yesterday + 600, QStringLiteral("org.gnome.TextEditor"));
        interval(now - 1200, now - 600, QStringLiteral("org.gnome.TextEditor"));
        database.read([&](Connection &db) { sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, collect, &statements); });
    }

    // "SCAN <table>" lines of the statement's plan that walk a history table. Parameters stay
    // unbound: the plan does not depend on their values.
    QStringList historyScans(const QString &sql)
    {
        return database.read([&](Connection &db) {
            QStringList scans;
            sqlite3_stmt *plan = nullptr;
            const QByteArray text = (QStringLiteral("EXPLAIN QUERY PLAN ") + sql).toUtf8();
            if (sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &plan, nullptr) != SQLITE_OK)
                return QStringList{QStringLiteral("cannot explain")};
            while (sqlite3_step(plan) == SQLITE_ROW) {
                const QString detail = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(plan, 3)));
                if (qEnvironmentVariableIsSet("SHOW_PLANS"))
                    qInfo().noquote() << sql.simplified() << "\n    " << detail;
                for (const QString &table : historyTables)
                    if (walksHistory(sql, detail, table))
                        scans.append(detail);
            }
            sqlite3_finalize(plan);
            return scans;
        });
    }
};

} // namespace

// Every statement the one-second tick, a focus change, ending a session, the dashboard and the
// daily maintenance run finds its rows through an index.
TEST_F(QueryPlanTest, HotStatementsScanNoHistoryTable)
{
    Session running = session(QStringLiteral("RUN"), now - 1800, std::nullopt, QStringLiteral("G"));
    (void)database.outcome(running, now, 5);
    (void)database.focusSnapshot(now, calendar);
    IntervalWriter writer(database.writer());
    writer.apply(ActivitySnapshot(now, ActivityState::active, QStringLiteral("org.gnome.Terminal"),
                                  QStringLiteral("Terminal"), std::nullopt, false));
    (void)database.endSession(running.id, now, SessionEndReason::completed, calendar, 5);
    for (const auto range : {DashboardSnapshot::Range::week, DashboardSnapshot::Range::quarter})
        (void)database.dashboardSnapshot(range, now, calendar);
    (void)database.runMaintenance(now, 90, calendar);
    database.read([](Connection &db) { sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr); });

    ASSERT_GT(statements.size(), 20);
    for (const QString &sql : statements) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_EQ(historyScans(sql), QStringList());
    }
}
