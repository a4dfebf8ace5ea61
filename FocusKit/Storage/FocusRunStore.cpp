#include "FocusKit/Storage/FocusRunStore.h"

#include "FocusKit/Storage/Connection.h"
#include "FocusKit/Storage/FocusRunMapping.h"

namespace focuskit::FocusRunStore {

void insertRuns(std::span<const FocusRun> runs, Connection &db)
{
    Records::insertAll(runs, db);
}

std::vector<FocusRun> runsOfSession(const QString &sessionId, Connection &db)
{
    return Records::fetchAll<FocusRun>(db, QStringLiteral("SELECT * FROM focus_run WHERE session_id = ? ORDER BY ordinal"),
                                       {sessionId});
}

std::map<QString, std::vector<FocusRun>> runs(double start, double end, Connection &db)
{
    // Naming every kind lets SQLite find the runs by (kind, started_at); with the start alone, and
    // ordered by session, it walked all runs ever stored. Each session's runs are put in ordinal order
    // after grouping, which is cheaper than sorting the rows in SQL. The rows are read column by
    // column: the dashboard reads every run of its range here.
    StatementCache::Lease lease = db.cached(
        QStringLiteral("SELECT id, session_id, goal_id, kind, started_at, ended_at, seconds, ordinal, offset_seconds, "
                       "bundle_id, app_name, host, ended_by FROM focus_run "
                       "WHERE kind IN ('focused', 'drift', 'idle') AND started_at >= ? AND started_at < ?"));
    Statement &rows = *lease;
    rows.bind({start, end});
    enum Column { id, sessionId, goalId, kind, startedAt, endedAt, seconds, ordinal, offsetSeconds, bundleId, appName, host, endedBy };
    std::map<QString, std::vector<FocusRun>> bySession;
    while (rows.step()) {
        FocusRun run;
        run.id = rows.integer(Column::id);
        run.sessionId = rows.text(Column::sessionId);
        run.goalId = rows.optionalText(Column::goalId);
        run.kind = rows.enumeration<RunKind>(Column::kind);
        run.startedAt = rows.real(Column::startedAt);
        run.endedAt = rows.real(Column::endedAt);
        run.seconds = rows.integer(Column::seconds);
        run.ordinal = rows.integer(Column::ordinal);
        run.offsetSeconds = rows.integer(Column::offsetSeconds);
        run.bundleId = rows.optionalText(Column::bundleId);
        run.appName = rows.optionalText(Column::appName);
        run.host = rows.optionalText(Column::host);
        run.endedBy = rows.optionalEnumeration<RunEndReason>(Column::endedBy);
        bySession[run.sessionId].push_back(std::move(run));
    }
    for (auto &[session, runs] : bySession)
        runs = inOrdinalOrder(std::move(runs));
    return bySession;
}

std::vector<FocusRun> focusedRuns(double start, double end, Connection &db)
{
    return Records::fetchAll<FocusRun>(db,
                                       QStringLiteral("SELECT * FROM focus_run\n"
                                                      "WHERE kind = ? AND started_at >= ? AND started_at < ?\n"
                                                      "ORDER BY started_at"),
                                       {toString(RunKind::focused), start, end});
}

std::vector<ActivityTotal> activityTotals(double from, double to, Connection &db)
{
    // CROSS JOIN keeps the sessions of the range as the outer loop: left to choose, SQLite walked
    // every focused and drift run ever stored by kind and looked up each one's session.
    static const QString sql = QStringLiteral(
        "SELECT CASE WHEN r.host IS NOT NULL THEN 'site:' || r.host\n"
        "            ELSE 'app:' || COALESCE(r.bundle_id, r.app_name, 'unknown') END AS identity,\n"
        "       MAX(r.bundle_id) AS bundle_id, r.host,\n"
        "       COALESCE(r.host, MAX(r.app_name), r.bundle_id, 'Unknown app') AS label,\n"
        "       SUM(CASE WHEN r.kind = 'focused' THEN r.seconds ELSE 0 END) AS focused,\n"
        "       SUM(CASE WHEN r.kind = 'drift' THEN r.seconds ELSE 0 END) AS drift,\n"
        "       COUNT(DISTINCT r.session_id) AS sessions\n"
        "FROM session s CROSS JOIN focus_run r ON s.id = r.session_id\n"
        "WHERE s.ended_at IS NOT NULL AND s.started_at >= ? AND s.started_at <= ?\n"
        "      AND r.kind IN ('focused', 'drift')\n"
        "GROUP BY identity\n"
        "ORDER BY focused + drift DESC, identity");
    std::vector<ActivityTotal> activities;
    for (const Row &row : db.rows(sql, {from, to})) {
        activities.push_back({
            row.text(QStringLiteral("identity")),
            row.optionalText(QStringLiteral("bundle_id")),
            row.optionalText(QStringLiteral("host")),
            row.text(QStringLiteral("label")),
            row.integer(QStringLiteral("focused")),
            row.integer(QStringLiteral("drift")),
            row.integer(QStringLiteral("sessions")),
        });
    }
    return activities;
}

} // namespace focuskit::FocusRunStore
