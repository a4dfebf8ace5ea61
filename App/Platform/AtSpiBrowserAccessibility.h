#pragma once

#include "App/Platform/AtSpiUrlReader.h"
#include "App/Platform/BrowserAccessibility.h"

namespace quillmark {

class AccessibilityBus;
class RunningApplications;

/** Browser accessibility on the desktop's AT-SPI bus: a browser can be reached when one of its
    windows belongs to a process with an accessible application. */
class AtSpiBrowserAccessibility : public BrowserAccessibility
{
public:
    /** Both must outlive this object. */
    AtSpiBrowserAccessibility(AccessibilityBus &bus, RunningApplications &running);

    std::optional<bool> isEnabled() override;
    bool enable() override;
    std::optional<bool> hasApplication(const QString &bundleId) override;
    void openSettings() override;

private:
    AccessibilityBus &m_bus;
    RunningApplications &m_running;
    AtSpiUrlReader m_reader;
};

} // namespace quillmark
