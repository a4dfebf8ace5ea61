#pragma once

#include "FocusKit/Rollups/ScoreParameters.h"

#include <QtGlobal>

namespace focuskit::PerformanceScore {

/// One day's figures from its all-goals day rollup, in whole seconds.
struct DayInput
{
    qint64 focusedSeconds = 0;
    qint64 loggedSeconds = 0;
    qint64 longestFocusSeconds = 0;

    friend bool operator==(const DayInput &, const DayInput &) = default;
};

/// hours x quality x depth = points, as the dashboard shows it.
struct Breakdown
{
    double focusedHours = 0;
    /// Focused share of logged time; 0 when nothing was logged.
    double quality = 0;
    /// 1.0 without a focused stretch, up to 1 + depthCapMinutes / depthDivisor.
    double depth = 0;
    double points = 0;

    friend bool operator==(const Breakdown &, const Breakdown &) = default;
};

[[nodiscard]] Breakdown breakdown(const DayInput &input, const ScoreParameters &parameters = ScoreParameters::standard);

/// The exponential moving average after a day with `points`.
[[nodiscard]] double nextScore(double previous, double points, const ScoreParameters &parameters = ScoreParameters::standard);

} // namespace focuskit::PerformanceScore
