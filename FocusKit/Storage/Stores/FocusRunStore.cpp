#include "FocusKit/Storage/Stores/FocusRunStore.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Mappings/FocusRunMapping.h"

#include <algorithm>
#include <string>
#include <unordered_map>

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

void readRuns(Statement &rows, std::map<QString, std::vector<FocusRun>> &bySession)
{
    enum Column { id, sessionId, goalId, kind, startedAt, endedAt, seconds, ordinal, offsetSeconds, bundleId, appName, host, endedBy };
    // A session's runs are stored together, so most rows belong to the previous row's session.
    auto session = bySession.end();
    while (rows.step()) {
        const QString &sessionId = rows.text(Column::sessionId);
        if (session == bySession.end() || session->first != sessionId)
            session = bySession.try_emplace(sessionId).first;
        FocusRun run;
        run.id = rows.integer(Column::id);
        run.sessionId = session->first;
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

std::vector<ActivityTotal> activityTotals(double from, double to, Connection &db)
{
    // Grouped, counted and ordered here rather than by SQLite, which built three temporary b-trees
    // for it (GROUP BY, COUNT(DISTINCT) and ORDER BY). CROSS JOIN keeps the sessions of the range as
    // the outer loop: left to choose, SQLite walked every focused and drift run ever stored by kind
    // and looked up each one's session. So each session's runs also come together, which makes
    // counting distinct sessions a matter of noticing a new one.
    StatementCache::Lease rows = db.cached(QStringLiteral(
        "SELECT s.rowid, r.kind, r.seconds, r.bundle_id, r.app_name, r.host\n"
        "FROM session s CROSS JOIN focus_run r ON s.id = r.session_id\n"
        "WHERE s.ended_at IS NOT NULL AND s.started_at >= ? AND s.started_at <= ?\n"
        "      AND r.kind IN ('focused', 'drift')"));
    enum Column { session, kind, seconds, bundleId, appName, host };
    struct Totals
    {
        std::optional<std::string> bundleId; // the greatest, as SQLite's MAX orders text (bytewise)
        std::optional<std::string> host;
        std::optional<std::string> appName; // the greatest
        qint64 focused = 0;
        qint64 drift = 0;
        qint64 sessions = 0;
        qint64 lastSession = 0;
    };
    const auto keepGreatest = [](std::optional<std::string> &kept, std::optional<std::string_view> text) {
        if (text && (!kept || *text > *kept))
            kept = std::string(*text);
    };
    std::unordered_map<std::string, Totals> byIdentity;
    std::string identity;
    rows->bind({from, to});
    while (rows->step()) {
        const std::optional<std::string_view> host = rows->optionalUtf8(Column::host);
        const std::optional<std::string_view> bundle = rows->optionalUtf8(Column::bundleId);
        const std::optional<std::string_view> app = rows->optionalUtf8(Column::appName);
        identity.assign(host ? "site:" : "app:");
        identity.append(host ? *host : bundle ? *bundle : app ? *app : std::string_view("unknown"));
        Totals &totals = byIdentity[identity];
        const qint64 sessionRow = rows->integer(Column::session);
        if (totals.sessions == 0 || totals.lastSession != sessionRow) {
            ++totals.sessions;
            totals.lastSession = sessionRow;
        }
        (rows->enumeration<RunKind>(Column::kind) == RunKind::focused ? totals.focused : totals.drift) +=
            rows->integer(Column::seconds);
        keepGreatest(totals.bundleId, bundle);
        keepGreatest(totals.appName, app);
        if (host)
            totals.host = std::string(*host);
    }

    std::vector<std::pair<const std::string *, const Totals *>> ordered;
    for (const auto &[key, totals] : byIdentity)
        ordered.emplace_back(&key, &totals);
    // largest total first; equal totals by identity, bytewise as SQLite orders text
    std::sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
        const qint64 left = a.second->focused + a.second->drift;
        const qint64 right = b.second->focused + b.second->drift;
        return left != right ? left > right : *a.first < *b.first;
    });
    const auto text = [](const std::optional<std::string> &utf8) -> std::optional<QString> {
        if (!utf8)
            return std::nullopt;
        return QString::fromStdString(*utf8);
    };
    std::vector<ActivityTotal> activities;
    activities.reserve(ordered.size());
    for (const auto &[key, totals] : ordered) {
        activities.push_back({QString::fromStdString(*key), text(totals->bundleId), text(totals->host),
                              text(totals->host ? totals->host : totals->appName ? totals->appName : totals->bundleId)
                                  .value_or(QStringLiteral("Unknown app")),
                              totals->focused, totals->drift, totals->sessions});
    }
    return activities;
}

} // namespace focuskit::FocusRunStore
