#pragma once

#include "App/Shell/Windows/IslandHost.h"

#include <QStringList>

namespace quillmark {

/** Records what the coordinator asked of the island, in order ("install", "layout", "expand",
    "collapse") and what it announced, and keeps the actions so a test can press the island's buttons. */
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

    QStringList calls;
    QStringList announcements;
    FocusModel *installedModel = nullptr;
    DailyShipModel *installedCargo = nullptr;
    Actions actions;
};

} // namespace quillmark
