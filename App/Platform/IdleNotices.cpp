#include "App/Platform/IdleNotices.h"

#include <algorithm>

namespace quillmark {

IdleNotices::IdleNotices(double timeoutSeconds, Clock::time_point start)
    : m_timeoutSeconds(timeoutSeconds)
    , m_changedAt(start)
{
}

void IdleNotices::take(bool idle, Clock::time_point at)
{
    m_isIdle = idle;
    m_changedAt = at;
}

double IdleNotices::idleSeconds(Clock::time_point now) const
{
    const double sinceChange = std::max(0.0, std::chrono::duration<double>(now - m_changedAt).count());
    if (m_isIdle)
        return m_timeoutSeconds + sinceChange;
    // Past the timeout without an idle notice, there was input since: under it, then.
    return sinceChange < m_timeoutSeconds ? sinceChange : 0.0;
}

} // namespace quillmark
