#pragma once

#include "App/Shell/Windows/WindowFactory.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

namespace quillmark {

/** A window that is only a record: what was opened, with what, and whether it is still shown. */
class FakeWindow : public WindowHandle
{
public:
    enum class Kind { dashboard, compactDashboard, sessionReport, goals, planner };

    explicit FakeWindow(Kind kind)
        : kind(kind)
    {
    }

    bool isVisible() const override { return shown && !minimised; }
    void raise() override { ++raises; }
    void close() override
    {
        if (!shown)
            return;
        shown = false;
        Q_EMIT closed();
    }

    Kind kind;
    bool shown = true;
    bool minimised = false;
    int raises = 0;
    DashboardModel *dashboard = nullptr;
    FocusModel *focus = nullptr;
    WindowFactory::DashboardActions dashboardActions;
    WindowFactory::CompactDashboardActions compactActions;
    std::optional<focuskit::Session> session;
    std::optional<focuskit::Goal> goal;
    std::optional<focuskit::SessionOutcome> outcome;
    bool saved = true;
    WindowFocus reportFocus = WindowFocus::take;
    WindowFactory::Action onClose;
    WindowFactory::PlannerActions plannerActions;
};

/** Opens FakeWindows and remembers every one of them (they stay readable after they closed, as
    long as their owner keeps them). */
class FakeWindowFactory : public WindowFactory
{
public:
    std::unique_ptr<WindowHandle> openDashboard(DashboardModel &model, DashboardActions actions) override
    {
        auto window = make(FakeWindow::Kind::dashboard);
        window->dashboard = &model;
        window->dashboardActions = std::move(actions);
        return window;
    }
    std::unique_ptr<WindowHandle> openCompactDashboard(DashboardModel &model, CompactDashboardActions actions) override
    {
        auto window = make(FakeWindow::Kind::compactDashboard);
        window->dashboard = &model;
        window->compactActions = std::move(actions);
        return window;
    }
    std::unique_ptr<WindowHandle> openSessionReport(const focuskit::Session &session,
                                                    const std::optional<focuskit::Goal> &goal,
                                                    const focuskit::SessionOutcome &outcome, bool saved,
                                                    Action onClose, WindowFocus focus) override
    {
        auto window = make(FakeWindow::Kind::sessionReport);
        window->reportFocus = focus;
        window->session = session;
        window->goal = goal;
        window->outcome = outcome;
        window->saved = saved;
        window->onClose = std::move(onClose);
        return window;
    }
    std::unique_ptr<WindowHandle> openGoals(FocusModel &model) override
    {
        auto window = make(FakeWindow::Kind::goals);
        window->focus = &model;
        return window;
    }
    std::unique_ptr<WindowHandle> openPlanner(FocusModel &model, Settings &, DailyShipModel &,
                                              PlannerActions actions) override
    {
        auto window = make(FakeWindow::Kind::planner);
        window->focus = &model;
        window->plannerActions = std::move(actions);
        return window;
    }

    /** Every window opened, oldest first; null once its owner destroyed it. */
    std::vector<QPointer<FakeWindow>> opened;

    /** The windows of one kind opened so far (destroyed ones included as null). */
    std::vector<QPointer<FakeWindow>> openedOf(FakeWindow::Kind kind) const
    {
        std::vector<QPointer<FakeWindow>> result;
        for (const QPointer<FakeWindow> &window : opened) {
            if (window && window->kind == kind)
                result.push_back(window);
        }
        return result;
    }

private:
    std::unique_ptr<FakeWindow> make(FakeWindow::Kind kind)
    {
        auto window = std::make_unique<FakeWindow>(kind);
        opened.push_back(window.get());
        return window;
    }
};

} // namespace quillmark
