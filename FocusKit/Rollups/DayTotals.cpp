#include "FocusKit/Rollups/DayTotals.h"

#include <algorithm>

namespace focuskit {

void DayTotals::add(const std::vector<FocusRun> &runs)
{
    sessions += 1;

    std::optional<RunKind> previousKind;
    qint64 focusedStretch = 0;
    for (const FocusRun &run : inOrdinalOrder(runs)) {
        const bool continues = previousKind == run.kind;
        switch (run.kind) {
        case RunKind::focused:
            focused += run.seconds;
            focusedStretch = continues ? focusedStretch + run.seconds : run.seconds;
            longestFocus = std::max(longestFocus, focusedStretch);
            break;
        case RunKind::drift:
            drift += run.seconds;
            // The grace period was applied when the runs were stored: every drift stretch counts.
            if (!continues)
                interruptions += 1;
            break;
        case RunKind::idle:
            break;
        }
        previousKind = run.kind;
    }
}

} // namespace focuskit
