#pragma once

#include "FocusKit/Base/Clock.h"

#include <mutex>
#include <optional>

namespace focuskit {

/** Seconds the machine has been running, suspend included (CLOCK_BOOTTIME): never set, never
    stepped, and a night of sleep still counts as time that passed. */
double elapsedSinceBoot();

/**
 * Wall-clock instants that advance only as real time passes: a base read from the wall clock,
 * plus the elapsed time since. Setting the wall clock back or forward therefore never makes these
 * instants run backwards or jump; the step shows as a difference between the wall clock and now()
 * beyond the tolerance (NTP's slow slewing stays below it for hours). The owner decides when to
 * adopt a step with rebase(), because whatever is open at that moment must be cut there.
 * now() may be called from any thread; rebase() from one.
 */
class SteadyClock
{
public:
    using Reader = std::function<double()>;
    static constexpr double defaultToleranceSeconds = 2;

    /** `wall`: seconds since 1970; `elapsed`: a monotonic count of seconds. Reads the base at once. */
    explicit SteadyClock(Reader wall = systemNow, Reader elapsed = elapsedSinceBoot,
                         double toleranceSeconds = defaultToleranceSeconds);

    /** The base plus the elapsed time since it was read. */
    [[nodiscard]] double now() const;
    /** How far the wall clock was set since the base (positive: forward), or none while it agrees
        with now() within the tolerance. */
    [[nodiscard]] std::optional<double> step() const;

    /** The last instant on the old base and the first on the new one, read at the same moment. */
    struct Rebase
    {
        double before = 0;
        double after = 0;
    };
    /** Takes the wall clock's present reading as the new base. */
    Rebase rebase();

    /** now() as a Clock; the SteadyClock must outlive it. */
    [[nodiscard]] Clock clock() const
    {
        return [this] { return now(); };
    }

private:
    struct Base
    {
        double wall = 0;
        double elapsed = 0;
    };
    [[nodiscard]] Base base() const;

    Reader m_wall;
    Reader m_elapsed;
    double m_toleranceSeconds;
    mutable std::mutex m_mutex;
    Base m_base;
};

} // namespace focuskit
