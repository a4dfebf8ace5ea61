#include "FocusKit/Base/SteadyClock.h"

#include <cmath>
#include <ctime>

namespace focuskit {

double elapsedSinceBoot()
{
    timespec at{};
    clock_gettime(CLOCK_BOOTTIME, &at);
    return double(at.tv_sec) + double(at.tv_nsec) / 1e9;
}

SteadyClock::SteadyClock(Reader wall, Reader elapsed, double toleranceSeconds)
    : m_wall(std::move(wall))
    , m_elapsed(std::move(elapsed))
    , m_toleranceSeconds(toleranceSeconds)
    , m_base{m_wall(), m_elapsed()}
{
}

SteadyClock::Base SteadyClock::base() const
{
    const std::lock_guard lock(m_mutex);
    return m_base;
}

double SteadyClock::now() const
{
    const Base from = base();
    return from.wall + (m_elapsed() - from.elapsed);
}

std::optional<double> SteadyClock::step() const
{
    const double difference = m_wall() - now();
    if (std::abs(difference) <= m_toleranceSeconds)
        return std::nullopt;
    return difference;
}

SteadyClock::Rebase SteadyClock::rebase()
{
    const double before = now();
    const Base fresh{m_wall(), m_elapsed()};
    {
        const std::lock_guard lock(m_mutex);
        m_base = fresh;
    }
    return {before, fresh.wall};
}

} // namespace focuskit
