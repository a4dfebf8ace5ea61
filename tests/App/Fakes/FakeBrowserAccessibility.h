#pragma once

#include "App/Platform/BrowserAccessibility.h"

#include <QSet>

namespace quillmark {

/** Test double: the test sets the switch and which browsers are reachable. */
class FakeBrowserAccessibility : public BrowserAccessibility
{
public:
    /** none: the bus does not answer. */
    std::optional<bool> enabled = false;
    bool enableSucceeds = true;
    /** Browsers with an accessible application. */
    QSet<QString> reachable;
    bool busAnswers = true;
    int enableCalls = 0;
    int hasApplicationCalls = 0;
    int settingsOpened = 0;

    std::optional<bool> isEnabled() override { return enabled; }
    bool enable() override
    {
        ++enableCalls;
        if (enableSucceeds && enabled)
            enabled = true;
        return enableSucceeds;
    }
    std::optional<bool> hasApplication(const QString &bundleId) override
    {
        ++hasApplicationCalls;
        if (!busAnswers)
            return std::nullopt;
        return reachable.contains(bundleId);
    }
    void openSettings() override { ++settingsOpened; }
};

} // namespace quillmark
