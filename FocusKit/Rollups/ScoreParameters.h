#pragma once

namespace focuskit {

/** Tuning values of the performance score. A default-made value is the standard tuning. */
struct ScoreParameters
{
    /** Length of the moving average; the smoothing factor is 2 / (windowDays + 1). */
    int windowDays = 30;
    /** Multiplies a day's points before they enter the average. */
    double pointsScale = 18.0;
    /** The score before the first day. */
    double seed = 60.0;
    /** The longest focused stretch counts up to this many minutes. */
    double depthCapMinutes = 90.0;
    /** Minutes of longest stretch that add 1 to the depth factor. */
    double depthDivisor = 180.0;

    static const ScoreParameters standard;

    friend bool operator==(const ScoreParameters &, const ScoreParameters &) = default;
};

inline const ScoreParameters ScoreParameters::standard{};

} // namespace focuskit
