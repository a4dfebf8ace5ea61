#include "App/Platform/FrontmostAppMonitor.h"

#include <utility>

namespace quillmark {

FrontmostAppMonitor::FrontmostAppMonitor(QObject *parent)
    : QObject(parent)
{
    m_noneTimer.setSingleShot(true);
    connect(&m_noneTimer, &QTimer::timeout, this, &FrontmostAppMonitor::settleNone);
}

void FrontmostAppMonitor::setFront(const std::optional<AppIdentity> &app)
{
    m_noneTimer.stop();
    const bool changed = !isSameApp(app, m_front);
    m_front = app;
    if (changed)
        Q_EMIT frontmostAppChanged(m_front);
}

void FrontmostAppMonitor::awaitNone()
{
    if (m_front && !m_noneTimer.isActive())
        m_noneTimer.start();
}

void FrontmostAppMonitor::holdFront()
{
    m_noneTimer.stop();
}

void FrontmostAppMonitor::settleNone()
{
    if (m_front && !keepsFrontWithoutWindow())
        setFront(std::nullopt);
}

void FrontmostAppMonitor::setAvailable(bool available)
{
    if (available == std::exchange(m_available, available))
        return;
    Q_EMIT availabilityChanged(available);
}

} // namespace quillmark
