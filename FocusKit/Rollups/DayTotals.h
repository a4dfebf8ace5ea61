#pragma once

#include "FocusKit/Records/FocusRun.h"

#include <vector>

namespace focuskit {

/** Accumulates one day's figures from the focus runs of its finished sessions, one `add` per
    session. Logged time is not kept here: it is focused plus drift when a row is written. */
struct DayTotals
{
    qint64 focused = 0; // seconds
    qint64 drift = 0; // seconds
    qint64 sessions = 0;
    qint64 interruptions = 0;
    qint64 longestFocus = 0; // seconds

    /** Adds one session (also one without runs). Runs may come in any order: they are taken in
        ordinal order. Every drift stretch of consecutive drift runs is one interruption; the
        longest focus is the largest sum of a stretch of consecutive focused runs. */
    void add(const std::vector<FocusRun> &runs);

    bool operator==(const DayTotals &) const = default;
};

} // namespace focuskit
