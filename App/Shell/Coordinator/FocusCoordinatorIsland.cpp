// FocusCoordinator: the island, its actions and the planner that can take its place.
#include "App/Shell/Coordinator/FocusCoordinator.h"

#include "App/Shell/Models/SessionDisplayTitle.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Tracking/TrackingEngine.h"

#include <QCoreApplication>
#include <QPointer>

namespace quillmark {

IslandHost::Actions FocusCoordinator::islandActions()
{
    const Action collapse = weakly([](FocusCoordinator &self) { self.setIslandExpanded(false); });
    IslandHost::Actions actions;
    actions.onEscape = collapse;
    actions.onDismiss = collapse;
    actions.onToggle = weakly([](FocusCoordinator &self) {
        if (self.opensPlannerWindow())
            self.openPlannerWindow();
        else
            self.setIslandExpanded(!self.m_model->islandState().islandExpanded());
    });
    actions.onEndSession = weakly([](FocusCoordinator &self) { self.endSession(focuskit::SessionEndReason::endedEarly, WindowFocus::take); });
    actions.onStartSession = [self = QPointer<FocusCoordinator>(this)](bool byKeyboard) {
        if (self)
            self->sessionStartedFromPlanner(byKeyboard);
    };
    actions.onOpenDashboard = weakly([](FocusCoordinator &self) { self.openCompactDashboardWindow(); });
    actions.onOpenCargoSession = weakly([](FocusCoordinator &self, const focuskit::Session &session) {
        self.setIslandExpanded(false);
        self.openSessionWindow(session);
    });
    actions.onExploreCargoDay = [self = QPointer<FocusCoordinator>(this)](QDate day) {
        if (!self)
            return;
        self->setIslandExpanded(false);
        self->openCompactDashboardWindow(day);
    };
    actions.onOpenSettings = weakly([](FocusCoordinator &self) {
        self.setIslandExpanded(false);
        if (self.onOpenSettings)
            self.onOpenSettings();
    });
    actions.onContact = weakly([](FocusCoordinator &self) {
        self.setIslandExpanded(false);
        if (self.onOpenContactPage)
            self.onOpenContactPage();
    });
    actions.onInstallUpdate = weakly([](FocusCoordinator &self) {
        self.setIslandExpanded(false);
        self.m_model->islandState().setPendingUpdateVersion(std::nullopt);
        if (self.onInstallUpdate)
            self.onInstallUpdate();
    });
    actions.onQuit = [] { QCoreApplication::quit(); };
    return actions;
}

void FocusCoordinator::installIsland()
{
    if (m_islandInstalled)
        return;
    m_islandInstalled = true;
    m_island.install(*m_model, islandCargo(), islandActions());
}

void FocusCoordinator::setIslandExpanded(bool expanded)
{
    if (m_model->islandState().islandExpanded() == expanded)
        return;
    m_model->islandState().setIslandExpanded(expanded);
    m_island.layout();
    if (expanded) {
        islandCargo().reload(m_model->session());
        m_island.expand();
    } else {
        m_island.collapse();
    }
}

void FocusCoordinator::openIslandFromKeyboard()
{
    if (opensPlannerWindow()) {
        openPlannerWindow();
        return;
    }
    setIslandExpanded(true);
    m_island.focusFirstControl();
}

bool FocusCoordinator::opensPlannerWindow() const
{
    return m_plannerInWindow && !m_model->session() && !m_model->islandState().islandExpanded();
}

void FocusCoordinator::sessionStartedFromPlanner(bool byKeyboard)
{
    if (m_settings.trackingEnabled() && !m_engine.isRunning())
        m_engine.start();
    // Started from the keyboard in the island, the island stays open on the running session with
    // the keyboard on it: collapsed, it would hand the keyboard to whatever window lies below,
    // or to none, and the next key would land where no one can tell.
    const bool keepsKeyboard = byKeyboard && m_model->islandState().islandExpanded() && m_model->session();
    if (!keepsKeyboard)
        setIslandExpanded(false);
    if (m_plannerWindow)
        m_plannerWindow->close();
    if (keepsKeyboard)
        m_island.focusRunningSession();
    // The planner that had the keyboard is gone: a screen reader says what runs now, after (and
    // so over) the control that took the keyboard.
    if (const auto &session = m_model->session())
        m_island.announce(sessionStartAnnouncement(sessionDisplayTitle(*session), double(session->plannedSeconds)));
}

} // namespace quillmark
