#include "FocusKit/Analytics/SurvivalCurve.h"

#include <algorithm>

namespace focuskit::SurvivalCurve {

std::optional<Observation> observation(const std::vector<FocusRun> &unordered)
{
    std::vector<FocusRun> sorted;
    const std::vector<FocusRun> &runs = inOrdinalOrder(unordered, sorted);
    if (runs.empty())
        return std::nullopt;
    const double duration = runs.back().endedAt - runs.front().startedAt;
    if (!(duration > 0))
        return std::nullopt;
    Observation result{duration, std::nullopt};
    const auto drift = std::find_if(runs.begin(), runs.end(),
                                    [](const FocusRun &run) { return run.kind == RunKind::drift; });
    if (drift != runs.end())
        result.firstDrift = double(drift->offsetSeconds);
    return result;
}

std::vector<Observation> observations(const RunsBySession &runsBySession)
{
    std::vector<Observation> result;
    for (const auto &[sessionId, runs] : runsBySession)
        if (auto item = observation(runs))
            result.push_back(*item);
    return result;
}

std::vector<Point> curve(const std::vector<Observation> &observations, int maxMinutes)
{
    std::vector<Point> points;
    for (int minute = 0; minute <= maxMinutes; ++minute) {
        const double t = 60.0 * minute;
        int atRisk = 0;
        int survivors = 0;
        for (const Observation &item : observations) {
            if (item.duration < t)
                continue;
            ++atRisk;
            if (!item.firstDrift || *item.firstDrift > t)
                ++survivors;
        }
        // the number at risk never grows with the minute, so no later minute has a point either
        if (atRisk == 0)
            break;
        points.push_back({minute, double(survivors) / double(atRisk), atRisk});
    }
    return points;
}

std::optional<int> medianBreakMinute(const std::vector<Point> &points)
{
    for (const Point &point : points)
        if (point.surviving <= 0.5)
            return point.minute;
    return std::nullopt;
}

} // namespace focuskit::SurvivalCurve
