#include "FocusKit/Analytics/Distribution.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace focuskit {

std::optional<Distribution> Distribution::of(const std::vector<qint64> &values)
{
    if (values.empty())
        return std::nullopt;
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    Distribution d;
    d.count = int(sorted.size());
    d.mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / double(d.count);
    d.median = quantile(sorted, 0.5);
    d.p25 = quantile(sorted, 0.25);
    d.p75 = quantile(sorted, 0.75);
    d.min = sorted.front();
    d.max = sorted.back();
    return d;
}

double Distribution::quantile(const std::vector<double> &sorted, double q)
{
    const std::size_t n = sorted.size();
    if (n == 0)
        return 0;
    if (n == 1)
        return sorted.front();
    const double position = q * double(n - 1);
    const auto i = std::size_t(std::floor(position));
    const std::size_t j = std::min(n - 1, i + 1);
    return sorted[i] + (sorted[j] - sorted[i]) * (position - double(i));
}

} // namespace focuskit
