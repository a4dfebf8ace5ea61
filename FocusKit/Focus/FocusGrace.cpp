#include "FocusKit/Focus/FocusGrace.h"

#include <algorithm>
#include <cmath>

namespace focuskit::FocusGrace {

const std::vector<double> &presets()
{
    static const std::vector<double> choices{0.0, 5.0, 12.0, 30.0, 60.0};
    return choices;
}

double sanitized(double seconds) noexcept
{
    if (!(seconds > 0) || !std::isfinite(seconds))
        return 0;
    return std::min(seconds, maximumSeconds);
}

} // namespace focuskit::FocusGrace
