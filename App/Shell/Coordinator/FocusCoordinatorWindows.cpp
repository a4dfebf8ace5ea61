// FocusCoordinator: ending a session and the windows it opens.
#include "App/Shell/Coordinator/FocusCoordinator.h"

#include "App/Shell/Models/SessionDisplayTitle.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Rollups/CalendarDay.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace quillmark {

namespace {

std::optional<QString> idOf(const std::optional<focuskit::Session> &session)
{
    return session ? std::optional<QString>(session->id) : std::nullopt;
}

/** Lets go of a dashboard window that is not shown, before another replaces it. A minimised one,
    or a closed one whose close is not handled yet, stays among the tracked windows until that
    close is: its model goes with it, as its child, after it. */
void letGoOfHidden(std::shared_ptr<WindowHandle> &window, std::unique_ptr<DashboardModel> &model)
{
    if (!window)
        return;
    if (model)
        model.release()->setParent(window.get());
    window->close();
    window.reset();
}

} // namespace

void FocusCoordinator::endSession(focuskit::SessionEndReason reason, WindowFocus reportFocus)
{
    // An end must not go into a file that left its path since the last tick.
    m_dataFile.checkDataFile();
    std::optional<double> at;
    if (reason == focuskit::SessionEndReason::completed && m_model->session()) {
        // After sleep or a relaunch the ticker finds the time long over: the session still ended
        // at its planned end, not at the first tick after the gap.
        const focuskit::Session &running = *m_model->session();
        at = std::min(now(), running.startedAt + double(running.plannedSeconds));
    }
    const auto ended = m_model->endSession(reason, at);
    if (!ended)
        return;
    const auto &[session, outcome] = *ended;
    if (reason == focuskit::SessionEndReason::completed) {
        postTimeUpNotification(m_notifications, m_settings, sessionDisplayTitle(session),
                               qint64(std::trunc(outcome.focused)));
    }
    setIslandExpanded(false);
    m_island.layout();
    showSessionOutcome(session, outcome, reportFocus);
    // The report opened beside the user's work without the keyboard: a screen reader says so.
    if (reportFocus == WindowFocus::leave)
        m_island.announce(sessionEndAnnouncement(reason, sessionDisplayTitle(session), outcome.focused));
}

bool FocusCoordinator::isVisible(const std::shared_ptr<WindowHandle> &window)
{
    return window && window->isVisible();
}

std::optional<double> FocusCoordinator::dayStart(QDate day) const
{
    const std::optional<focuskit::DayWindow> window = focuskit::CalendarDay::window(day, m_time.calendar());
    return window ? std::optional<double>(window->start) : std::nullopt;
}

FocusCoordinator::Action FocusCoordinator::weakly(std::function<void(FocusCoordinator &)> step)
{
    return [self = QPointer<FocusCoordinator>(this), step = std::move(step)] {
        if (self)
            step(*self);
    };
}

WindowFactory::SessionAction FocusCoordinator::weakly(std::function<void(FocusCoordinator &, const focuskit::Session &)> step)
{
    return [self = QPointer<FocusCoordinator>(this), step = std::move(step)](const focuskit::Session &session) {
        if (self)
            step(*self, session);
    };
}

std::shared_ptr<WindowHandle> FocusCoordinator::trackWindow(std::unique_ptr<WindowHandle> window)
{
    if (!window)
        return nullptr;
    std::shared_ptr<WindowHandle> tracked(std::move(window));
    m_windows.push_back(tracked);
    // Queued: the handle is let go outside the emission of its own signal.
    connect(tracked.get(), &WindowHandle::closed, this, [this, closing = tracked.get()] {
        std::erase_if(m_windows, [closing](const auto &window) { return window.get() == closing; });
        // A closed dashboard gives its view and its model back at once, the window before the
        // model it showed; the next open builds both anew.
        if (m_dashboardWindow.get() == closing) {
            m_dashboardWindow.reset();
            m_dashboardModel.reset();
        }
        if (m_compactDashboardWindow.get() == closing) {
            m_compactDashboardWindow.reset();
            m_compactDashboardModel.reset();
        }
        if (m_plannerWindow.get() == closing)
            m_plannerWindow.reset();
    }, Qt::QueuedConnection);
    return tracked;
}

void FocusCoordinator::openDashboardWindow()
{
    if (isVisible(m_dashboardWindow)) {
        if (m_dashboardModel)
            m_dashboardModel->reload();
        m_dashboardWindow->raise();
        return;
    }
    letGoOfHidden(m_dashboardWindow, m_dashboardModel);
    // Opened from the compact dashboard, it starts from the same month that one shows: its first
    // frame is its cards every time, not a loading screen whenever its own read comes too late.
    const DashboardModel *compact = m_compactDashboardModel.get();
    if (compact && !compact->lastError() && compact->isCurrent(idOf(m_model->session()), now())
        && compact->snapshot()->range == DashboardModel::firstRange && compact->calendar() == m_time.calendar())
        m_dashboardModel = std::make_unique<DashboardModel>(m_model->database(), m_time.calendar(), *compact->snapshot());
    else
        m_dashboardModel = std::make_unique<DashboardModel>(m_model->database(), m_time.calendar());
    setIslandExpanded(false);

    WindowFactory::DashboardActions actions{
        weakly([](FocusCoordinator &self) { self.setIslandExpanded(true); }),
        weakly([](FocusCoordinator &self) { self.openCompactDashboardWindow(); }),
        weakly([](FocusCoordinator &self) { self.openGoalsWindow(); }),
        weakly([](FocusCoordinator &self, const focuskit::Session &session) { self.openSessionWindow(session); }),
    };
    m_dashboardWindow = trackWindow(m_windowFactory.openDashboard(*m_dashboardModel, std::move(actions)));
    followTickerPace();
}

void FocusCoordinator::openCompactDashboardWindow(std::optional<QDate> day)
{
    const auto selectDay = [this, day](DashboardModel &model) {
        if (!day)
            return;
        if (const std::optional<double> start = dayStart(*day))
            model.cargo().select(*start);
    };
    if (isVisible(m_compactDashboardWindow)) {
        if (m_compactDashboardModel) {
            m_compactDashboardModel->reload();
            selectDay(*m_compactDashboardModel);
        }
        m_compactDashboardWindow->raise();
        return;
    }
    letGoOfHidden(m_compactDashboardWindow, m_compactDashboardModel);
    m_compactDashboardModel = std::make_unique<DashboardModel>(m_model->database(), m_time.calendar());
    selectDay(*m_compactDashboardModel);
    setIslandExpanded(false);

    WindowFactory::CompactDashboardActions actions{
        weakly([](FocusCoordinator &self) { self.setIslandExpanded(true); }),
        weakly([](FocusCoordinator &self) { self.openGoalsWindow(); }),
        weakly([](FocusCoordinator &self, const focuskit::Session &session) { self.openSessionWindow(session); }),
        weakly([](FocusCoordinator &self) { self.openDashboardWindow(); }),
    };
    m_compactDashboardWindow =
        trackWindow(m_windowFactory.openCompactDashboard(*m_compactDashboardModel, std::move(actions)));
    followTickerPace();
}

void FocusCoordinator::openSessionWindow(const focuskit::Session &session)
{
    std::vector<focuskit::FocusRun> runs;
    try {
        runs = m_model->database().runs(session.id);
    } catch (const std::exception &) {
        return; // no report for a session whose timeline cannot be read
    }
    showSessionOutcome(session, focuskit::SessionOutcome::fromStored(session, runs), WindowFocus::take);
}

void FocusCoordinator::showSessionOutcome(const focuskit::Session &session, const focuskit::SessionOutcome &outcome,
                                          WindowFocus focus)
{
    // the report's close button closes its own window, if it is still there
    auto window = std::make_shared<QPointer<WindowHandle>>();
    const auto close = [window] {
        if (*window)
            (*window)->close();
    };
    const std::shared_ptr<WindowHandle> opened =
        trackWindow(m_windowFactory.openSessionReport(session, m_model->goalOfSession(session), outcome,
                                                      !m_dataFile.isFileGone(), close, focus));
    *window = opened.get();
}

void FocusCoordinator::openGoalsWindow()
{
    trackWindow(m_windowFactory.openGoals(*m_model));
}

void FocusCoordinator::openPlannerWindow()
{
    if (isVisible(m_plannerWindow)) {
        m_plannerWindow->raise();
        return;
    }
    const auto closing = [](FocusCoordinator &self) {
        if (self.m_plannerWindow)
            self.m_plannerWindow->close();
    };
    WindowFactory::PlannerActions actions;
    actions.onStart = weakly([](FocusCoordinator &self) { self.sessionStartedFromPlanner(false); });
    actions.onOpenCargoSession = weakly([closing](FocusCoordinator &self, const focuskit::Session &session) {
        closing(self);
        self.openSessionWindow(session);
    });
    actions.onExploreCargoDay = [self = QPointer<FocusCoordinator>(this), closing](QDate day) {
        if (!self)
            return;
        closing(*self);
        self->openCompactDashboardWindow(day);
    };
    // the island's utility bar, which collapses the island for each but Quit
    actions.onOpenDashboard = weakly([closing](FocusCoordinator &self) {
        closing(self);
        self.openCompactDashboardWindow();
    });
    actions.onOpenSettings = weakly([closing](FocusCoordinator &self) {
        closing(self);
        if (self.onOpenSettings)
            self.onOpenSettings();
    });
    actions.onQuit = [] { QCoreApplication::quit(); };
    islandCargo().reload(m_model->session());
    m_plannerWindow = trackWindow(m_windowFactory.openPlanner(*m_model, m_settings, islandCargo(), std::move(actions)));
}

void FocusCoordinator::tickViews()
{
    m_island.layout();
    refreshDashboardIfVisible(m_dashboardWindow, m_dashboardModel.get());
    refreshDashboardIfVisible(m_compactDashboardWindow, m_compactDashboardModel.get());
    if (m_model->islandState().islandExpanded())
        islandCargo().refreshIfNeeded(m_model->session(), now());
}

void FocusCoordinator::refreshDashboardIfVisible(const std::shared_ptr<WindowHandle> &window, DashboardModel *model)
{
    if (isVisible(window) && model)
        model->refreshIfStale(idOf(m_model->session()), now());
}

void FocusCoordinator::reloadViews()
{
    for (DashboardModel *dashboard : {m_dashboardModel.get(), m_compactDashboardModel.get()}) {
        if (dashboard)
            dashboard->reload();
    }
    if (m_islandCargo)
        m_islandCargo->reload(m_model->session());
}

} // namespace quillmark
