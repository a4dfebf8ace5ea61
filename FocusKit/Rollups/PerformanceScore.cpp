#include "FocusKit/Rollups/PerformanceScore.h"

#include <algorithm>

namespace focuskit::PerformanceScore {

Breakdown breakdown(const DayInput &input, const ScoreParameters &parameters)
{
    const double focused = double(input.focusedSeconds);
    const double logged = double(input.loggedSeconds);
    Breakdown result;
    result.focusedHours = focused / 3600.0;
    result.quality = logged > 0 ? focused / logged : 0.0;
    result.depth = std::min(parameters.depthCapMinutes, double(input.longestFocusSeconds) / 60.0) / parameters.depthDivisor + 1.0;
    result.points = (result.focusedHours * result.quality) * result.depth;
    return result;
}

double nextScore(double previous, double points, const ScoreParameters &parameters)
{
    const double alpha = 2.0 / (double(parameters.windowDays) + 1.0);
    return previous + alpha * (parameters.pointsScale * points - previous);
}

std::vector<ScoreDay> series(const std::vector<std::pair<QString, DayInput>> &days, const ScoreParameters &parameters)
{
    std::vector<ScoreDay> result;
    result.reserve(days.size());
    double score = parameters.seed;
    for (const auto &[day, input] : days) {
        const double points = breakdown(input, parameters).points;
        score = nextScore(score, points, parameters);
        result.push_back(ScoreDay{day, points, score});
    }
    return result;
}

} // namespace focuskit::PerformanceScore
