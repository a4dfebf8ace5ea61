#pragma once

#include <vector>

namespace focuskit {

/** The grace period: drift shorter than this, between or beside focus, counts as focus. */
namespace FocusGrace {

inline constexpr double defaultSeconds = 5.0;
inline constexpr double maximumSeconds = 300.0;

/** The choices the settings offer, in order: 0, 5, 12, 30 and 60 seconds. */
const std::vector<double> &presets();

/** The grace to calculate with: `seconds` capped at 300 when it is positive and finite; 0 for
    anything else (0, negative, infinite, NaN). */
double sanitized(double seconds) noexcept;

} // namespace FocusGrace
} // namespace focuskit
