#pragma once

#include <optional>

namespace focuskit {

class Connection;

/** Closes the activity intervals that a crash or a forced quit left open. */
namespace CrashRecovery {

/** The cut-off used when no heartbeat was ever written: 0001-01-01T00:00:00Z, in seconds since 1970. */
inline constexpr double distantPast = -62135596800.0;

struct Outcome
{
    int closed = 0;                  // open intervals found and closed
    std::optional<double> closedAt;  // the cut-off; absent when nothing was open
    bool usedFallback = false;       // there was no heartbeat, so the cut-off was the distant past

    static Outcome none() { return {}; }
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

/** Closes every open interval at the last heartbeat, or at `now` when that is earlier, and never
    before the interval's own start; without a heartbeat each is closed at its own start. Meant to
    run inside one write before an IntervalWriter is created; the first failing update throws and
    the enclosing write rolls everything back. */
Outcome recover(double now, Connection &db);

} // namespace CrashRecovery
} // namespace focuskit
