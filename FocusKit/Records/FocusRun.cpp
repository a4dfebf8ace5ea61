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
