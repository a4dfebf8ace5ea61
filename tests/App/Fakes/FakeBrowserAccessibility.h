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
    void readEnabled(QObject *, std::function<void(std::optional<bool>)> done) override { done(enabled); }
    void readBrowser(const QString &bundleId, QObject *, std::function<void(BrowserReading)> done) override
    {
        BrowserReading reading{enabled, std::nullopt};
        if (enabled == true) {
            ++hasApplicationCalls;
            if (busAnswers)
                reading.reachable = reachable.contains(bundleId);
        }
        done(reading);
    }
    void enable(QObject *, std::function<void(bool)> done) override
    {
        ++enableCalls;
        if (enableSucceeds && enabled)
            enabled = true;
        done(enableSucceeds);
    }
    void openSettings() override { ++settingsOpened; }
};

} // namespace quillmark
