#include "FocusKit/Analytics/WhatBreaksYou.h"

#include "FocusKit/Focus/Visit.h"

#include <algorithm>
#include <map>

namespace focuskit::WhatBreaksYou {

int totalBreaks(const RunsBySession &runsBySession)
{
    int count = 0;
    for (const auto &[sessionId, runs] : runsBySession)
        count += int(std::count_if(runs.begin(), runs.end(), &RunStatistics::isBrokenFocus));
    return count;
}

std::vector<Thief> thieves(const RunsBySession &runsBySession, int limit)
{
    std::vector<Thief> result; // in order of first sight, which the stable sort keeps for ties
    std::map<QString, std::size_t> indexByKey;
    std::vector<FocusRun> sorted;
    for (const auto &[sessionId, unordered] : runsBySession) {
        const std::vector<FocusRun> &runs = inOrdinalOrder(unordered, sorted);
        for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
            if (!RunStatistics::isBrokenFocus(runs[i]))
                continue;
            // The drift that broke the run is the first one long enough to be a visit: a browser's
            // moment before its site was read, or a switch straight back, is not the cause.
            std::size_t cause = i + 1;
            while (cause < runs.size() && runs[cause].kind == RunKind::drift
                   && !Visit::counts(runs[cause].endedAt - runs[cause].startedAt))
                ++cause;
            if (cause == runs.size() || runs[cause].kind != RunKind::drift)
                continue;
            const FocusRun &next = runs[cause];
            const std::optional<QString> key = next.host ? next.host : next.bundleId;
            if (!key)
                continue;
            const auto [found, isNew] = indexByKey.try_emplace(*key, result.size());
            if (isNew) {
                const QString label = next.host ? *next.host : next.appName ? *next.appName : *next.bundleId;
                result.push_back({*key, label, next.bundleId, next.host, 0, 0, 0});
            }
            Thief &entry = result[found->second];
            entry.breaks += 1;
            entry.totalSeconds += next.seconds;
        }
    }
    for (Thief &thief : result)
        thief.averageSeconds = double(thief.totalSeconds) / double(thief.breaks);
    std::stable_sort(result.begin(), result.end(), [](const Thief &a, const Thief &b) {
        return a.breaks != b.breaks ? a.breaks > b.breaks : a.totalSeconds > b.totalSeconds;
    });
    if (limit >= 0 && result.size() > std::size_t(limit))
        result.resize(std::size_t(limit));
    return result;
}

} // namespace focuskit::WhatBreaksYou

