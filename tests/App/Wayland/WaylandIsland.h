#pragma once

#include "App/Island/QuickIslandHost.h"
#include "App/Main/QuickWindowHandle.h"
#include "App/Shell/DailyShipModel.h"
#include "App/Shell/FocusModel.h"
#include "App/Shell/Settings.h"
#include "FocusKit/Facade/AppDatabase.h"

#include "tests/App/Fakes/FakeMotionPreference.h"

#include <QGuiApplication>
#include <QPoint>
#include <QQmlEngine>
#include <QTemporaryDir>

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
 * XWayland and the island's QML view over a focus model on an in-memory database, with the
 * coordinator's toggle and dismiss counted. Make it once the session's environment is this
 * process's; it reads the session as Quillmark does. Checks QML warnings when it goes.
 */
class WaylandIsland
{
public:
    WaylandIsland();
    ~WaylandIsland();
    WaylandIsland(const WaylandIsland &) = delete;
    WaylandIsland &operator=(const WaylandIsland &) = delete;

    /** Installs the island and waits until it shows; false when it does not. */
    bool install();
    [[nodiscard]] QuickIslandHost &host() { return *m_host; }

    /** Expands or collapses the island as the coordinator does. */
    void setExpanded(bool expanded);
    /** The item named `name` in the island's view once it exists; null when none came. */
    QQuickItem *waitForItem(const char *name);
    /** That the island sits at the top centre of a 1280 wide screen, that a click on Pip reaches
        it and that a click below it, where the open planner would be, reaches the app beneath.
        click: a user's click at a global point; belowPressedAt: whether the app beneath got a
        press there. */
    void expectAtTopCentreLettingClicksThrough(const std::function<bool(QPoint)> &click,
                                               const std::function<bool(QPoint)> &belowPressedAt);
    /** The planner the expanded island shows; null when none shows. */
    PlannerModel *planner();
    /** The planner in a window of its own, as the coordinator opens it where the island cannot
        take the keyboard; null when it did not open. */
    std::unique_ptr<QuickWindowHandle> openPlannerWindow();

    int toggles = 0;
    int dismissals = 0;

private:
    int m_argc = 1;
    char m_name[16] = "quillmark-test";
    char *m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
    QTemporaryDir m_folder;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<focuskit::AppDatabase> m_database;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<FocusModel> m_model;
    std::unique_ptr<DailyShipModel> m_cargo;
    FakeMotionPreference m_motion;
    std::unique_ptr<QuickIslandHost> m_host;
    std::unique_ptr<QuickWindowFactory> m_windows;
};

} // namespace quillmark::testsupport
