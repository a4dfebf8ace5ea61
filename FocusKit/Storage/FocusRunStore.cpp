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
