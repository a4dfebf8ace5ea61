#pragma once

#include "App/Shell/Windows/IslandHost.h"

#include <QPointer>
#include <QStringList>

#include <utility>
#include <vector>

namespace quillmark {

/** Records what the coordinator asked of the island, in order ("install", "layout", "expand",
    "collapse") and what it announced, and keeps the actions so a test can press the island's buttons.
    What waits for the island's first frame runs at drawFirstFrame(). */
class FakeIslandHost : public IslandHost
{
public:
    void install(FocusModel &model, DailyShipModel &cargo, Actions actions) override
    {
        calls.append(QStringLiteral("install"));
        installedModel = &model;
        installedCargo = &cargo;
        this->actions = std::move(actions);
    }
    void layout() override { calls.append(QStringLiteral("layout")); }
    void expand() override { calls.append(QStringLiteral("expand")); }
    void collapse() override { calls.append(QStringLiteral("collapse")); }
    void focusFirstControl() override { calls.append(QStringLiteral("focusFirstControl")); }
    void focusRunningSession() override { calls.append(QStringLiteral("focusRunningSession")); }
    void announce(const QString &sentence) override { announcements.append(sentence); }
    void afterFirstFrame(QObject *context, Action action) override
    {
        afterFrame.push_back({context, std::move(action)});
    }
    /** The island's first frame: runs what waited for it. */
    void drawFirstFrame()
    {
        for (auto &[context, action] : std::exchange(afterFrame, {}))
            if (context)
                action();
    }

    QStringList calls;
    QStringList announcements;
    FocusModel *installedModel = nullptr;
    DailyShipModel *installedCargo = nullptr;
    Actions actions;
    std::vector<std::pair<QPointer<QObject>, Action>> afterFrame;
};

} // namespace quillmark
