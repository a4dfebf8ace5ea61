#pragma once

#include <chrono>
#include <functional>

namespace focuskit {

/** A source of "now": seconds since 1970, fractions kept. Injected wherever a write reads the time,
    so tests control every instant. */
using Clock = std::function<double()>;

/** The system clock. */
inline double systemNow()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace focuskit
