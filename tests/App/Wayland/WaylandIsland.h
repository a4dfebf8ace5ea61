#pragma once

#include "App/Main/QuickWindowHandle.h"
#include "tests/App/Support/InstalledIsland.h"

#include <QGuiApplication>
#include <QPoint>

#include <functional>
#include <memory>

class QQuickItem;

namespace quillmark {
class PlannerModel;
class QuickWindowFactory;
}

namespace quillmark::testsupport {

/**
 * The real island as Quillmark shows it in a Wayland session: this process's QGuiApplication on
 * XWayland and the installed island, its motion reduced (the clicks and keys are the point). Make
 * it once the session's environment is this process's; it reads the session as Quillmark does.
 * Checks QML warnings when it goes.
 */
class WaylandIsland : private InstalledIsland
{
public:
    WaylandIsland();
    ~WaylandIsland();
    WaylandIsland(const WaylandIsland &) = delete;
    WaylandIsland &operator=(const WaylandIsland &) = delete;

    /** Installs the island and waits until it shows. */
    ::testing::AssertionResult install();
    [[nodiscard]] QuickIslandHost &host() { return *m_host; }
    [[nodiscard]] int toggleCount() const { return toggles; }

    /** Expands or collapses the island as the coordinator does. */
    void setExpanded(bool expanded);
    /** The item named `name` in the island's view once it exists; null when none came. */
    QQuickItem *waitForItem(const char *name);
    /** The planner the expanded island shows; null when none shows. */
    PlannerModel *planner();
    /** The planner in a window of its own, as the coordinator opens it where the island cannot
        take the keyboard; null when it did not open. */
    std::unique_ptr<QuickWindowHandle> openPlannerWindow();

    /** That the island sits at the top centre of a 1280 wide screen, that a click on Pip reaches
        it and that a click below it, where the open planner would be, reaches the app beneath.
        click: a user's click at a global point; belowPressedAt: whether the app beneath got a
        press there. */
    void expectAtTopCentreLettingClicksThrough(const std::function<bool(QPoint)> &click,
                                               const std::function<bool(QPoint)> &belowPressedAt);

private:
    int m_argc = 1;
    char m_name[16] = "quillmark-test";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
    std::unique_ptr<QuickWindowFactory> m_windows;
};

} // namespace quillmark::testsupport
