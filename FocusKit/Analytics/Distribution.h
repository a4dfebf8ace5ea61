#pragma once

#include <QtGlobal>

#include <optional>
#include <vector>

namespace focuskit {

/** Sample statistics of a non-empty list of lengths in seconds. */
struct Distribution
{
    int count = 0;
    double mean = 0;
    double median = 0;
    double p25 = 0;
    double p75 = 0;
    double min = 0;
    double max = 0;

    /** None for an empty list. */
    static std::optional<Distribution> of(const std::vector<qint64> &values);
    /** Linear interpolation between the two neighbouring values of `sorted` at q (0...1); 0 when empty. */
    static double quantile(const std::vector<double> &sorted, double q);

    [[nodiscard]] double medianMinutes() const { return median / 60.0; }

    friend bool operator==(const Distribution &, const Distribution &) = default;
};

} // namespace focuskit
