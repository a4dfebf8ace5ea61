#pragma once

#include "FocusKit/Analytics/RunStatistics.h"

#include <optional>
#include <vector>

namespace focuskit {

/** The share of sessions not yet broken by drift, minute by minute. */
namespace SurvivalCurve {

/** One session as the curve sees it. */
struct Observation
{
    /** Seconds from the start of the first run to the end of the last. */
    double duration = 0;
    /** Offset of the first drift run from the session's start; none when it never drifted. */
    std::optional<double> firstDrift;

    friend bool operator==(const Observation &, const Observation &) = default;
};

struct Point
{
    int minute = 0;
    /** Share (0...1) of the sessions at risk whose first drift came after this minute. */
    double surviving = 0;
    /** Sessions that lasted at least this long. */
    int atRisk = 0;

    friend bool operator==(const Point &, const Point &) = default;
};

/** None for a session without runs or whose runs span no time. */
[[nodiscard]] std::optional<Observation> observation(const std::vector<FocusRun> &runs);
[[nodiscard]] std::vector<Observation> observations(const RunsBySession &runsBySession);
/** Minutes 0...maxMinutes; a minute with no session at risk gets no point. A drift exactly at
    the minute counts as broken. */
[[nodiscard]] std::vector<Point> curve(const std::vector<Observation> &observations, int maxMinutes);
/** The first minute at which at most half of the sessions at risk survive; none when there is none. */
[[nodiscard]] std::optional<int> medianBreakMinute(const std::vector<Point> &points);

} // namespace SurvivalCurve
} // namespace focuskit
