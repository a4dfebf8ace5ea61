#pragma once

#include "FocusKit/Records/ScoreDay.h"
#include "FocusKit/Rollups/ScoreParameters.h"

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace focuskit::PerformanceScore {

/** One day's figures from its all-goals day rollup, in whole seconds. */
struct DayInput
{
    qint64 focusedSeconds = 0;
    qint64 loggedSeconds = 0;
    qint64 longestFocusSeconds = 0;

    friend bool operator==(const DayInput &, const DayInput &) = default;
};

/** hours x quality x depth = points, as the dashboard shows it. */
struct Breakdown
{
    double focusedHours = 0;
    /** Focused share of logged time; 0 when nothing was logged. */
    double quality = 0;
    /** 1.0 without a focused stretch, up to 1 + depthCapMinutes / depthDivisor. */
    double depth = 0;
    double points = 0;

    friend bool operator==(const Breakdown &, const Breakdown &) = default;
};

[[nodiscard]] Breakdown breakdown(const DayInput &input, const ScoreParameters &parameters = ScoreParameters::standard);

/** The exponential moving average after a day with `points`. */
[[nodiscard]] double nextScore(double previous, double points, const ScoreParameters &parameters = ScoreParameters::standard);

/** The score after each day: starts at the seed and takes one step per (day key, input), in the
    given order. The result has the same length and order; empty for no days. */
[[nodiscard]] std::vector<ScoreDay> series(const std::vector<std::pair<QString, DayInput>> &days,
                                           const ScoreParameters &parameters = ScoreParameters::standard);

} // namespace focuskit::PerformanceScore
