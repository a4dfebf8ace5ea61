#include "FocusKit/Storage/FocusRunStore.h"

#include "FocusKit/Storage/Connection.h"
#include "FocusKit/Storage/RecordMapping.h"

#include <cmath>

namespace focuskit::FocusRunStore {

void insertRuns(const SessionOutcome &outcome, const Session &session, Connection &db)
{
    std::vector<FocusRun> runs;
    runs.reserve(outcome.timeline.size());
    qint64 ordinal = 0;
    for (const Segment &segment : outcome.timeline) {
        // Each run is rounded on its own, so the seconds of consecutive runs need not add up to the
        // difference of their offsets.
        runs.push_back(FocusRun{std::nullopt, session.id, session.goalId, segment.kind, segment.startedAt,
                                segment.endedAt, std::llround(segment.endedAt - segment.startedAt), ordinal++,
                                std::llround(segment.startedAt - session.startedAt), segment.bundleId,
                                segment.appName, segment.host, segment.endedBy});
    }
    Records::insertAll(runs, db);
}

std::vector<FocusRun> runsOfSession(const QString &sessionId, Connection &db)
{
    return Records::fetchAll<FocusRun>(db, QStringLiteral("SELECT * FROM focus_run WHERE session_id = ? ORDER BY ordinal"),
                                       {sessionId});
}

std::map<QString, std::vector<FocusRun>> runs(double start, double end, Connection &db)
{
    std::map<QString, std::vector<FocusRun>> bySession;
    for (FocusRun &run : Records::fetchAll<FocusRun>(db,
                                                     QStringLiteral("SELECT * FROM focus_run\n"
                                                                    "WHERE started_at >= ? AND started_at < ?\n"
                                                                    "ORDER BY session_id, ordinal"),
                                                     {start, end}))
        bySession[run.sessionId].push_back(std::move(run));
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
