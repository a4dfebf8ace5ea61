#include "App/Platform/AtSpiBrowserAccessibility.h"

#include "App/Platform/AccessibilityBus.h"
#include "App/Platform/AccessibilitySettings.h"
#include "App/Platform/RunningApplications.h"

namespace quillmark {

AtSpiBrowserAccessibility::AtSpiBrowserAccessibility(AccessibilityBus &bus, RunningApplications &running)
    : m_bus(bus)
    , m_running(running)
    , m_reader(bus)
{
}

std::optional<bool> AtSpiBrowserAccessibility::isEnabled()
{
    return m_bus.isEnabled();
}

bool AtSpiBrowserAccessibility::enable()
{
    return m_bus.enable();
}

std::optional<bool> AtSpiBrowserAccessibility::hasApplication(const QString &bundleId)
{
    QList<qint64> pids;
    for (const AppIdentity &app : m_running.applications()) {
        if (app.bundleId == bundleId && app.pid && !pids.contains(*app.pid))
            pids.append(*app.pid);
    }
    if (pids.isEmpty())
        return false;
    return m_reader.hasApplication(pids);
}

void AtSpiBrowserAccessibility::openSettings()
{
    AccessibilitySettings::open();
}

} // namespace quillmark
