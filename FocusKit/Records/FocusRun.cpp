#include "FocusKit/Records/FocusRun.h"

#include <algorithm>

namespace focuskit {

std::vector<FocusRun> inOrdinalOrder(std::vector<FocusRun> runs)
{
    std::stable_sort(runs.begin(), runs.end(), [](const FocusRun &a, const FocusRun &b) { return a.ordinal < b.ordinal; });
    return runs;
}

} // namespace focuskit
