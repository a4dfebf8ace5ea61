#include "App/Tracking/IdleMonitor.h"

#include <algorithm>
#include <cmath>

namespace quillmark {

IdleMonitor::IdleMonitor(IdleSecondsReader idleSeconds, focuskit::Clock now, double thresholdSeconds,
                         double pollIntervalSeconds, QObject *parent)
    : QObject(parent)
    , m_idleSeconds(std::move(idleSeconds))
    , m_now(std::move(now))
    , m_thresholdSeconds(thresholdSeconds)
    , m_pollIntervalSeconds(pollIntervalSeconds)
{
    m_timer.setTimerType(Qt::CoarseTimer);
    m_timer.setInterval(int(std::lround(pollIntervalSeconds * 1000)));
    connect(&m_timer, &QTimer::timeout, this, &IdleMonitor::poll);
}

void IdleMonitor::start()
{
    m_timer.start(int(std::lround(m_pollIntervalSeconds * 1000)));
}

void IdleMonitor::stop()
{
    m_timer.stop();
}

void IdleMonitor::poll()
{
    const std::optional<double> seconds = m_idleSeconds();
    // While the user is active, idleness cannot begin before the threshold is reached: the next
    // poll waits until then. Idle, the return of input is unforeseeable: every interval.
    const double nextSeconds = seconds && *seconds < m_thresholdSeconds
        ? std::max(m_pollIntervalSeconds, m_thresholdSeconds - *seconds)
        : m_pollIntervalSeconds;
    if (m_timer.isActive())
        m_timer.setInterval(int(std::lround(nextSeconds * 1000)));
    if (!seconds)
        return;
    const bool idleNow = *seconds >= m_thresholdSeconds;
    if (idleNow == m_isIdle)
        return;
    m_isIdle = idleNow;
    if (onChange)
        onChange(Event{idleNow, m_now() - *seconds});
}

bool IdleMonitor::hadRecentInput() const
{
    const std::optional<double> seconds = m_idleSeconds();
    return !seconds || *seconds < m_thresholdSeconds;
}

} // namespace quillmark
