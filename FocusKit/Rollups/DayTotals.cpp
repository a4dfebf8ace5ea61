#include "FocusKit/Rollups/DayTotals.h"

#include <algorithm>

namespace focuskit {

void DayTotals::add(const std::vector<FocusRun> &runs)
{
    sessions += 1;

    std::vector<const FocusRun *> ordered;
    ordered.reserve(runs.size());
    for (const FocusRun &run : runs)
        ordered.push_back(&run);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const FocusRun *a, const FocusRun *b) { return a->ordinal < b->ordinal; });

    std::optional<RunKind> previousKind;
    qint64 focusedStretch = 0;
    for (const FocusRun *run : ordered) {
        const bool continues = previousKind == run->kind;
        switch (run->kind) {
        case RunKind::focused:
            focused += run->seconds;
            focusedStretch = continues ? focusedStretch + run->seconds : run->seconds;
            longestFocus = std::max(longestFocus, focusedStretch);
            break;
        case RunKind::drift:
            drift += run->seconds;
            // The grace period was applied when the runs were stored: every drift stretch counts.
            if (!continues)
                interruptions += 1;
            break;
        case RunKind::idle:
            break;
        }
        previousKind = run->kind;
    }
}

} // namespace focuskit
