#include "App/Island/IslandPanel.h"

#include "App/Island/IslandShape.h"
#include "App/Platform/IslandWindow.h"
#include "App/Platform/SessionStateMonitor.h"

namespace quillmark {

IslandPanel::IslandPanel(IslandWindow &window, const SessionStateMonitor *lockState, FactsSource facts,
                         QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_lockState(lockState)
    , m_facts(std::move(facts))
{
    connect(&m_window, &IslandWindow::foregroundChanged, this, [this] { updateStacking(true); });
    connect(&m_window, &IslandWindow::screenChanged, this, &IslandPanel::layout);
    connect(&m_window, &IslandWindow::escapePressed, this, &IslandPanel::escapePressed);
    connect(&m_window, &IslandWindow::pressedOutside, this, [this] {
        if (m_expanded)
            Q_EMIT dismissed();
    });
}

void IslandPanel::install()
{
    layout();
    m_window.show();
}

void IslandPanel::layout()
{
    const std::optional<NotchGeometry::ScreenReading> screen = m_window.screen();
    if (!screen)
        return;
    const Facts facts = m_facts();
    const bool started = facts.state.running && !m_running;
    m_running = facts.state.running;
    updateStacking(started);

    Placement next;
    next.metrics = NotchGeometry::metrics(*screen);
    next.frame = IslandLayout::panelFrame(next.metrics, facts.widths).toAlignedRect();
    next.sides = IslandLayout::sides(next.metrics, facts.state, facts.widths);
    next.island = IslandLayout::islandRect(next.metrics, next.sides, IslandLayout::islandHeight(next.metrics, facts.state))
                      .translated(-next.frame.topLeft());
    next.cornerRadius = IslandLayout::cornerRadius(facts.state);
    if (next == m_placement)
        return;
    if (!m_placement || m_placement->frame != next.frame)
        m_window.setFrame(next.frame);
    if (!m_placement || m_placement->island != next.island)
        m_window.setInputRect(next.island);
    if (!m_placement || m_placement->island != next.island || m_placement->cornerRadius != next.cornerRadius)
        m_window.setOutline(IslandShape::outline(next.island, next.cornerRadius, IslandShape::ear));
    m_placement = next;
    Q_EMIT placementChanged();
}

void IslandPanel::expand()
{
    if (m_expanded)
        return;
    m_expanded = true;
    m_window.setWatchingPresses(true);
    if (!(m_lockState && m_lockState->isLocked()))
        m_window.raise();
    m_window.takeFocus();
}

void IslandPanel::collapse()
{
    if (!m_expanded)
        return;
    m_expanded = false;
    m_window.setWatchingPresses(false);
    m_window.returnFocus();
}

void IslandPanel::updateStacking(bool force)
{
    if (!m_running || (m_lockState && m_lockState->isLocked()))
        return;
    if (force || !m_window.isShown())
        m_window.raise();
}

} // namespace quillmark
