#include "FocusKit/Records/FocusRun.h"

#include <algorithm>

namespace focuskit {

namespace {
bool isBeforeInTimeline(const FocusRun &a, const FocusRun &b)
{
    return a.ordinal < b.ordinal;
}
} // namespace

std::vector<FocusRun> inOrdinalOrder(std::vector<FocusRun> runs)
{
    // Runs are nearly always stored in order: a stable sort would still take a buffer of them all.
    if (!std::is_sorted(runs.begin(), runs.end(), isBeforeInTimeline))
        std::stable_sort(runs.begin(), runs.end(), isBeforeInTimeline);
    return runs;
}

const std::vector<FocusRun> &inOrdinalOrder(const std::vector<FocusRun> &runs, std::vector<FocusRun> &sorted)
{
    if (std::is_sorted(runs.begin(), runs.end(), isBeforeInTimeline))
        return runs;
    sorted = inOrdinalOrder(runs);
    return sorted;
}

} // namespace focuskit
