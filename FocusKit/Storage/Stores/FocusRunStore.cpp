#include "FocusKit/Storage/Stores/FocusRunStore.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Mappings/FocusRunMapping.h"
#include "FocusKit/Storage/Mappings/RunTimeline.h"

#include <algorithm>
#include <optional>
#include <string>

namespace focuskit::FocusRunStore {

namespace {
bool hasRuns(const QString &sessionId, Connection &db)
{
    StatementCache::Lease any =
        db.cached(QStringLiteral("SELECT EXISTS (SELECT 1 FROM focus_run WHERE session_id = ?)"));
    any->bind({sessionId});
    any->step();
    return any->integer(0) != 0;
}
} // namespace

void insertRuns(std::span<const FocusRun> runs, Connection &db)
{
    // A session's value must hold every run of it: one that has runs already gets none.
    std::map<QString, std::vector<FocusRun>> fresh;
    for (const FocusRun &run : runs)
        fresh.try_emplace(run.sessionId);
    std::erase_if(fresh, [&](const auto &session) { return hasRuns(session.first, db); });
    std::vector<FocusRun> stored(runs.begin(), runs.end());
    Records::insertAll(std::span(stored), db);
    for (FocusRun &run : stored)
        if (const auto session = fresh.find(run.sessionId); session != fresh.end())
            session->second.push_back(std::move(run));
    for (auto &[session, inserted] : fresh)
        storeTimeline(inOrdinalOrder(std::move(inserted)), db);
}

void storeTimeline(const std::vector<FocusRun> &runs, Connection &db)
{
    if (runs.empty())
        return;
    const auto last = std::max_element(runs.begin(), runs.end(),
                                       [](const FocusRun &a, const FocusRun &b) { return a.startedAt < b.startedAt; });
    db.cached(QStringLiteral("INSERT OR REPLACE INTO run_timeline (session_id, last_started_at, runs) "
                             "VALUES (?, ?, ?)"))
        ->execute({runs.front().sessionId, last->startedAt, RunTimeline::encode(runs)});
}

void storeMissingTimelines(Connection &db)
{
    const std::vector<Row> sessions = db.rows(
        QStringLiteral("SELECT id FROM session WHERE ended_at IS NOT NULL "
                       "AND EXISTS (SELECT 1 FROM focus_run WHERE session_id = session.id) "
                       "AND NOT EXISTS (SELECT 1 FROM run_timeline WHERE session_id = session.id)"));
    for (const Row &session : sessions) {
        std::vector<FocusRun> runs;
        try {
            runs = runsOfSession(session.text(QStringLiteral("id")), db);
        } catch (const DecodingError &) {
            continue; // a kind or end reason this build does not know: its rows stay the answer
        }
        storeTimeline(runs, db);
    }
}

bool readTimelines(double from, Connection &db, std::map<QString, std::vector<FocusRun>> &bySession)
{
    // The triggers drop a value whose rows changed, so the values never hold a run the rows lack:
    // equal counts (the rows' over idx_run_start) mean no run of the range was written around them.
    StatementCache::Lease count = db.cached(QStringLiteral("SELECT COUNT(*) FROM focus_run WHERE started_at >= ?"));
    count->bind({from});
    count->step();
    const qint64 expected = count->integer(0);
    if (expected == 0)
        return true;
    StatementCache::Lease values =
        db.cached(QStringLiteral("SELECT session_id, runs FROM run_timeline WHERE last_started_at >= ?"));
    values->bind({from});
    RunTimeline::SharedTexts texts;
    qint64 found = 0;
    while (values->step()) {
        const auto session = bySession.try_emplace(values->text(0)).first;
        try {
            RunTimeline::decode(values->bytes(1), session->first, texts, session->second);
        } catch (const DecodingError &) {
            // the rows are the record: a damaged value only costs reading them
            bySession.clear();
            return false;
        }
        std::erase_if(session->second, [&](const FocusRun &run) { return !(run.startedAt >= from); });
        found += qint64(session->second.size());
        if (session->second.empty())
            bySession.erase(session);
    }
    if (found == expected)
        return true;
    bySession.clear();
    return false;
}

std::vector<FocusRun> runsOfSession(const QString &sessionId, Connection &db)
{
    return Records::fetchAll<FocusRun>(db, QStringLiteral("SELECT * FROM focus_run WHERE session_id = ? ORDER BY ordinal"),
                                       {sessionId});
}

void readRuns(Statement &rows, std::map<QString, std::vector<FocusRun>> &bySession)
{
    enum Column { id, sessionId, goalId, kind, startedAt, endedAt, seconds, ordinal, offsetSeconds, bundleId, appName, host, endedBy };
    // A session's runs are stored together and carry its goal, so most rows repeat the previous
    // row's session and goal: their bytes are compared before any text is looked up.
    auto session = bySession.end();
    std::string sessionBytes;
    std::optional<std::string> goalBytes;
    std::optional<QString> goal;
    while (rows.step()) {
        const std::string_view sessionId = rows.utf8(Column::sessionId);
        if (session == bySession.end() || sessionId != sessionBytes) {
            session = bySession.try_emplace(rows.text(Column::sessionId)).first;
            sessionBytes.assign(sessionId);
        }
        const std::optional<std::string_view> goalId = rows.optionalUtf8(Column::goalId);
        if (goalId != goalBytes) {
            goal = rows.optionalText(Column::goalId);
            goalBytes = goalId ? std::optional<std::string>(std::in_place, *goalId) : std::nullopt;
        }
        FocusRun run;
        run.id = rows.integer(Column::id);
        run.sessionId = session->first;
        run.goalId = goal;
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
        session->second.push_back(std::move(run));
    }
}

std::map<QString, std::vector<FocusRun>> runs(double start, double end, Connection &db)
{
    // Naming every kind lets SQLite find the runs by (kind, started_at); with the start alone, and
    // ordered by session, it walked all runs ever stored. Each session's runs are put in ordinal order
    // after grouping, which is cheaper than sorting the rows in SQL. The rows are read column by
    // column: the dashboard reads every run of its range here.
    static const QString sql = QLatin1String("SELECT ") + QLatin1String(runColumns)
                               + QLatin1String(" FROM focus_run WHERE kind IN ('focused', 'drift', 'idle') "
                                               "AND started_at >= ? AND started_at < ?");
    StatementCache::Lease rows = db.cached(sql);
    rows->bind({start, end});
    std::map<QString, std::vector<FocusRun>> bySession;
    readRuns(*rows, bySession);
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

} // namespace focuskit::FocusRunStore
