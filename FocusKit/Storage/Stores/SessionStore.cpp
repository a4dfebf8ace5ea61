#include "FocusKit/Storage/Stores/SessionStore.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Mappings/SessionMapping.h"
#include "FocusKit/Storage/Mappings/SessionTargetMapping.h"
#include "FocusKit/Base/TimeOrderError.h"

namespace focuskit::SessionStore {

std::optional<Session> running(Connection &db)
{
    return Records::fetchOne<Session>(db, QStringLiteral("SELECT * FROM session WHERE ended_at IS NULL LIMIT 1"));
}

std::vector<Session> recent(qint64 limit, Connection &db)
{
    return Records::fetchAll<Session>(db, QStringLiteral("SELECT * FROM session ORDER BY started_at DESC LIMIT ?"),
                                      {SqlValue::of(limit)});
}

std::vector<Session> finished(double start, double end, Connection &db)
{
    return Records::fetchAll<Session>(db,
                                      QStringLiteral("SELECT * FROM session\n"
                                                     "WHERE ended_at IS NOT NULL AND started_at >= ? AND started_at < ?\n"
                                                     "ORDER BY started_at, id"),
                                      {start, end});
}

std::vector<Session> overlapping(double start, double end, Connection &db)
{
    // Found by their end, as intervals are: the start alone would walk every earlier session.
    return Records::fetchAll<Session>(db,
                                      QStringLiteral("SELECT * FROM session\n"
                                                     "WHERE (ended_at > ? OR ended_at IS NULL) AND +started_at < ?"),
                                      {start, end});
}

std::vector<std::pair<double, std::optional<double>>> overlappingSpans(double start, double end, Connection &db)
{
    // Both instants are in the (ended_at, started_at) index, so no row is read; UNION ALL, since
    // for an OR SQLite gathers the ids of both parts and then seeks each row in the table.
    StatementCache::Lease rows = db.cached(QStringLiteral(
        "SELECT started_at, ended_at FROM session WHERE ended_at > ?1 AND started_at < ?2\n"
        "UNION ALL\n"
        "SELECT started_at, ended_at FROM session WHERE ended_at IS NULL AND started_at < ?2"));
    rows->bind({start, end});
    std::vector<std::pair<double, std::optional<double>>> spans;
    while (rows->step())
        spans.emplace_back(rows->real(0), rows->optionalReal(1));
    return spans;
}

std::vector<QString> finishedIdsStartedIn(double start, double end, Connection &db)
{
    StatementCache::Lease rows = db.cached(
        QStringLiteral("SELECT id FROM session WHERE started_at >= ? AND started_at <= ? AND ended_at IS NOT NULL"));
    rows->bind({start, end});
    std::vector<QString> ids;
    while (rows->step())
        ids.push_back(rows->text(0));
    return ids;
}

std::vector<double> finishedStarts(Connection &db)
{
    std::vector<double> starts;
    for (const Row &row : db.rows(QStringLiteral("SELECT started_at FROM session WHERE ended_at IS NOT NULL ORDER BY started_at")))
        starts.push_back(row.real(QStringLiteral("started_at")));
    return starts;
}

std::optional<double> earliestFinishedStart(Connection &db)
{
    const QVariant start = db.scalar(QStringLiteral("SELECT MIN(started_at) FROM session WHERE ended_at IS NOT NULL"));
    if (start.isNull())
        return std::nullopt;
    return start.toDouble();
}

std::optional<QString> latestId(Connection &db)
{
    const QVariant id = db.scalar(QStringLiteral("SELECT id FROM session ORDER BY started_at DESC LIMIT 1"));
    if (id.isNull())
        return std::nullopt;
    return id.toString();
}

std::vector<SessionTarget> targets(const QString &sessionId, Connection &db)
{
    return Records::fetchAll<SessionTarget>(db, QStringLiteral("SELECT * FROM session_target WHERE session_id = ? ORDER BY rowid"),
                                            {sessionId});
}

void insert(const Session &session, const std::vector<WorkTarget> &targets, Connection &db)
{
    if (session.endedAt)
        TimeOrderError::check(QStringLiteral("session ") + session.id, session.startedAt, *session.endedAt);
    Session stored = session;
    Records::insert(stored, db);
    for (const WorkTarget &target : targets) {
        SessionTarget copy = SessionTarget::from(session.id, target);
        Records::insert(copy, db);
    }
}

std::vector<qint64> recentPlannedSeconds(qint64 limit, Connection &db)
{
    std::vector<qint64> planned;
    for (const Row &row : db.rows(QStringLiteral("SELECT planned_seconds FROM session ORDER BY started_at DESC LIMIT ?"),
                                  {limit}))
        planned.push_back(row.integer(QStringLiteral("planned_seconds")));
    return planned;
}

bool isAnyOverlapping(double start, double end, Connection &db)
{
    return db
        .row(QStringLiteral("SELECT 1 FROM session WHERE started_at < ? AND "
                            "(ended_at IS NULL OR MAX(ended_at, started_at + 1) > ?) LIMIT 1"),
             {end, start})
        .has_value();
}

} // namespace focuskit::SessionStore
