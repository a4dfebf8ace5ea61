#pragma once

#include "App/Island/IslandLayout.h"
#include "App/Platform/NotchGeometry.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRectF>

#include <functional>
#include <optional>

namespace quillmark {

class IslandWindow;
class SessionStateMonitor;

/**
 * The window side of the island: each layout pass measures the primary screen and places the
 * window, sets the part that takes the pointer and the island's outline, and raises it while a
 * session runs; expanding
 * and collapsing move the keyboard and watch for presses outside.
 *
 * Stacking: while a session runs the window is raised when the session starts, when another
 * window comes forward or the desktop changes, and whenever it is not shown; never without a
 * session, and never while the screen is locked (it would show the session above the lock).
 *
 * A pass with nothing changed touches nothing. Main thread only.
 */
class IslandPanel : public QObject
{
    Q_OBJECT

public:
    /** What a pass lays out: the island's state and its measured texts. */
    struct Facts
    {
        IslandLayout::State state;
        IslandLayout::TextWidths widths;
    };
    using FactsSource = std::function<Facts()>;

    /** Where the last pass put the island: the window frame (logical pixels, whole ones) and
        the island inside it. */
    struct Placement
    {
        NotchGeometry::Metrics metrics;
        QRect frame;
        QRectF island;
        IslandLayout::Sides sides;
        double cornerRadius = 0;

        bool operator==(const Placement &) const = default;
    };

    /** lockState may be null (no lock is known), and may go before the panel (the focus stack is torn
        down first); window is not owned and outlives the panel. */
    IslandPanel(IslandWindow &window, const SessionStateMonitor *lockState, FactsSource facts,
                QObject *parent = nullptr);

    /** The first pass, then shows the window without the keyboard. */
    void install();
    /** One pass; without a screen, nothing changes. */
    void layout();
    /** Takes the keyboard, raises the window and watches for presses outside. Idempotent. */
    void expand();
    /** Stops watching and gives the keyboard back. Idempotent. */
    void collapse();

    [[nodiscard]] const std::optional<Placement> &placement() const { return m_placement; }

Q_SIGNALS:
    /** A pass moved or resized the island: the view follows. */
    void placementChanged();
    /** Escape on the island. */
    void escapePressed();
    /** A press outside the expanded island. */
    void dismissed();

private:
    void updateStacking(bool force);

    IslandWindow &m_window;
    QPointer<const SessionStateMonitor> m_lockState;
    FactsSource m_facts;
    std::optional<Placement> m_placement;
    bool m_running = false;
    bool m_expanded = false;
};

} // namespace quillmark
