#pragma once

namespace focuskit {

/** The instants of one calendar day, half-open: from the day's first instant (included) to the
    next day's first instant (excluded), in seconds since 1970. Lasts 23 or 25 hours on a day when
    the clocks change. */
struct DayWindow
{
    double start = 0;
    double end = 0;

    bool operator==(const DayWindow &) const = default;
};

} // namespace focuskit
