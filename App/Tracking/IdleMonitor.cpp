#include "App/Tracking/IdleMonitor.h"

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
    m_timer.start();
}

void IdleMonitor::stop()
{
    m_timer.stop();
}

void IdleMonitor::poll()
{
    const std::optional<double> seconds = m_idleSeconds();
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
