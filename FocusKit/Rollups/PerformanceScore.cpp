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

} // namespace focuskit::PerformanceScore
