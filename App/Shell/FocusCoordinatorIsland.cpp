// FocusCoordinator: the island, its actions and the planner that can take its place.
#include "App/Shell/FocusCoordinator.h"

#include "App/Shell/SessionDisplayTitle.h"
#include "App/Shell/Settings.h"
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
            self.setIslandExpanded(!self.m_model->islandExpanded());
    });
    actions.onEndSession = weakly([](FocusCoordinator &self) { self.endSession(focuskit::SessionEndReason::endedEarly, WindowFocus::take); });
    actions.onStartSession = weakly([](FocusCoordinator &self) { self.sessionStartedFromPlanner(); });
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
        self.m_model->setPendingUpdateVersion(std::nullopt);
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
    if (m_model->islandExpanded() == expanded)
        return;
    m_model->setIslandExpanded(expanded);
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
    return m_plannerInWindow && !m_model->session() && !m_model->islandExpanded();
}

void FocusCoordinator::sessionStartedFromPlanner()
{
    if (m_settings.trackingEnabled() && !m_engine.isRunning())
        m_engine.start();
    setIslandExpanded(false);
    if (m_plannerWindow)
        m_plannerWindow->close();
    // The planner that had the keyboard is gone: a screen reader says what runs now.
    if (const auto &session = m_model->session())
        m_island.announce(sessionStartAnnouncement(sessionDisplayTitle(*session), double(session->plannedSeconds)));
}

} // namespace quillmark
