#pragma once

#include <vector>

namespace focuskit {

/** Thresholds of the advisor. A default-made value is the standard tuning. */
struct AdvisorParameters
{
    /** Fewest broken focus runs for the duration rule and fewest breaks for the thief rule; below it
        the weekly trend is only of low confidence. */
    int sampleFloor = 20;
    /** Smallest ratio of the planned session median to the focus hold median (equal qualifies). */
    double durationMismatchRatio = 1.6;
    /** Session lengths in minutes the duration rule may suggest, earlier entries winning ties. */
    std::vector<int> suggestableDurations{15, 25, 30, 45, 60, 90};
    /** Smallest share of all breaks the top thief must have. */
    double thiefShare = 0.3;
    /** Fewest broken focus runs an hour of day needs to be compared. */
    int hourlyFloor = 5;
    /** Smallest ratio of the best hour's median to the worst hour's. */
    double hourRatio = 1.5;
    /** Fewest broken focus runs each of the two latest weeks needs. */
    int weeklyFloor = 5;
    /** Smallest relative change of the median between the two weeks. */
    double weeklyChange = 0.15;

    static const AdvisorParameters standard;

    friend bool operator==(const AdvisorParameters &, const AdvisorParameters &) = default;
};

inline const AdvisorParameters AdvisorParameters::standard{};

} // namespace focuskit
