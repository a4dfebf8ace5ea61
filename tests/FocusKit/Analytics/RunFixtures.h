#pragma once

#include "FocusKit/Records/FocusRun.h"

#include <QString>

#include <cmath>
#include <optional>
#include <vector>

namespace focuskit::testing {

/** Lays out the runs of one session back to back from `start`, numbering ordinals and offsets. */
class SessionRuns
{
public:
    explicit SessionRuns(QString sessionId, double start = 1'700'000'000.0, std::optional<QString> goalId = std::nullopt)
        : m_sessionId(std::move(sessionId)), m_start(start), m_cursor(start), m_goalId(std::move(goalId))
    {
    }

    SessionRuns &focused(qint64 seconds, std::optional<RunEndReason> endedBy)
    {
        return add(RunKind::focused, seconds, endedBy, {}, {}, {});
    }
    /** A drift run into a website (host) or an app (bundle id, app name); stored rounded, as ending does. */
    SessionRuns &drift(double seconds, std::optional<QString> host, std::optional<QString> bundleId = std::nullopt,
                       std::optional<QString> appName = std::nullopt)
    {
        return add(RunKind::drift, seconds, RunEndReason::sessionEnd, std::move(bundleId), std::move(appName),
                   std::move(host));
    }
    SessionRuns &idle(qint64 seconds) { return add(RunKind::idle, seconds, RunEndReason::sessionEnd, {}, {}, {}); }

    const std::vector<FocusRun> &runs() const { return m_runs; }

private:
    SessionRuns &add(RunKind kind, double seconds, std::optional<RunEndReason> endedBy, std::optional<QString> bundleId,
                     std::optional<QString> appName, std::optional<QString> host)
    {
        FocusRun run;
        run.sessionId = m_sessionId;
        run.goalId = m_goalId;
        run.kind = kind;
        run.startedAt = m_cursor;
        run.endedAt = m_cursor + seconds;
        run.seconds = std::llround(seconds);
        run.ordinal = qint64(m_runs.size());
        run.offsetSeconds = std::llround(m_cursor - m_start);
        run.bundleId = std::move(bundleId);
        run.appName = std::move(appName);
        run.host = std::move(host);
        run.endedBy = endedBy;
        m_runs.push_back(run);
        m_cursor = run.endedAt;
        return *this;
    }

    QString m_sessionId;
    double m_start;
    double m_cursor;
    std::optional<QString> m_goalId;
    std::vector<FocusRun> m_runs;
};

/** A broken focus run (focused, ended by drift) of `seconds` starting at `startedAt`. */
inline FocusRun brokenRun(double startedAt, qint64 seconds, const QString &sessionId = QStringLiteral("S"))
{
    FocusRun run;
    run.sessionId = sessionId;
    run.kind = RunKind::focused;
    run.startedAt = startedAt;
    run.endedAt = startedAt + double(seconds);
    run.seconds = seconds;
    run.endedBy = RunEndReason::drift;
    return run;
}

} // namespace focuskit::testing
