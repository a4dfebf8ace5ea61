#pragma once

#include "FocusKit/Records/RunEndReason.h"
#include "FocusKit/Records/RunKind.h"

#include <QString>

#include <optional>
#include <vector>

namespace focuskit {

/** One stored stretch of a finished session's timeline; one row of "focus_run".
    `seconds` is rounded from the run's own start and end, `offsetSeconds` from its start minus the
    session's start (both half away from zero), so the seconds of consecutive runs need not add up
    to the difference of their offsets. `id` is none until inserted; insert writes the row id back. */
struct FocusRun
{
    std::optional<qint64> id;
    QString sessionId;
    std::optional<QString> goalId; // copied from the session
    RunKind kind = RunKind::focused;
    double startedAt = 0;
    double endedAt = 0;
    qint64 seconds = 0;
    qint64 ordinal = 0; // position in the session's timeline, from 0
    qint64 offsetSeconds = 0;
    std::optional<QString> bundleId;
    std::optional<QString> appName;
    std::optional<QString> host;
    std::optional<RunEndReason> endedBy;

    bool operator==(const FocusRun &) const = default;
};

/** A session's runs in timeline order: by `ordinal`, stably. */
[[nodiscard]] std::vector<FocusRun> inOrdinalOrder(std::vector<FocusRun> runs);
/** The same order without a copy when the runs are in it already (as the run store reads them):
    `runs` itself, else `sorted` filled with them in order. */
[[nodiscard]] const std::vector<FocusRun> &inOrdinalOrder(const std::vector<FocusRun> &runs, std::vector<FocusRun> &sorted);

} // namespace focuskit
