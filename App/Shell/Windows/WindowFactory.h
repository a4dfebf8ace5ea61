#pragma once

#include "App/Shell/Windows/WindowHandle.h"
#include "FocusKit/Focus/SessionOutcome.h"
#include "FocusKit/Records/Goal.h"
#include "FocusKit/Records/Session.h"

#include <QDate>

#include <functional>
#include <memory>
#include <optional>

namespace quillmark {

class DailyShipModel;
class DashboardModel;
class FocusModel;
class Settings;

/**
 * Opens the coordinator's windows: each one is created with its view, its model and the callbacks
 * the view calls, centred, shown, raised and (unless asked otherwise) activated. The models must outlive their windows (the
 * coordinator owns both). Callbacks may be called at any time while the window exists; they are
 * safe to call after the coordinator is gone.
 */
class WindowFactory
{
public:
    using Action = std::function<void()>;
    using SessionAction = std::function<void(const focuskit::Session &)>;

    /** The insights dashboard ("Quillmark", 960 × 760). */
    struct DashboardActions {
        Action onStartSession;
        Action onOpenCompact;
        Action onOpenGoals;
        SessionAction onOpenSession;
    };
    /** The compact dashboard ("Quillmark", 660 × 730); its goals section starts collapsed. */
    struct CompactDashboardActions {
        Action onStartSession;
        Action onOpenGoals;
        SessionAction onOpenSession;
        Action onOpenDetailed;
    };

    /** What the planner window's start button, cargo and utility bar do. */
    struct PlannerActions {
        Action onStart; // called after the planner started a session
        SessionAction onOpenCargoSession;
        std::function<void(QDate)> onExploreCargoDay;
        Action onOpenDashboard;
        Action onOpenSettings;
        Action onQuit;
    };

    virtual ~WindowFactory() = default;

    virtual std::unique_ptr<WindowHandle> openDashboard(DashboardModel &model, DashboardActions actions) = 0;
    virtual std::unique_ptr<WindowHandle> openCompactDashboard(DashboardModel &model, CompactDashboardActions actions) = 0;
    /** The report of one session ("Session", 620 × 700); `saved`: whether its data file is still
        where the next start looks, so the report may say "Session saved"; `onClose` closes this
        window; `focus`: whether it takes the keyboard. */
    virtual std::unique_ptr<WindowHandle> openSessionReport(const focuskit::Session &session,
                                                            const std::optional<focuskit::Goal> &goal,
                                                            const focuskit::SessionOutcome &outcome, bool saved,
                                                            Action onClose, WindowFocus focus) = 0;
    /** The goals window ("Goals", 520 × 520), editing nothing at first. */
    virtual std::unique_ptr<WindowHandle> openGoals(FocusModel &model) = 0;
    /** The session planner in a window of its own ("Plan a session"), where the island cannot
        take the keyboard, with the island's utility bar; Escape closes it. The models and
        settings outlive the window. */
    virtual std::unique_ptr<WindowHandle> openPlanner(FocusModel &model, Settings &settings, DailyShipModel &cargo,
                                                      PlannerActions actions) = 0;
};

} // namespace quillmark
