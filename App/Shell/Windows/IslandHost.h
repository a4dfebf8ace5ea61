#pragma once

#include "FocusKit/Records/Session.h"

#include <QDate>

#include <functional>

class QObject;

namespace quillmark {

class DailyShipModel;
class FocusModel;

/**
 * The notch island's panel, as the coordinator drives it. The host reads the focus model for its
 * layout (expanded or not, the running session, the clock) and calls the actions when the user acts
 * on the island. Main thread only.
 */
class IslandHost
{
public:
    using Action = std::function<void()>;

    /** What the island's controls do; filled by the coordinator, safe to call after it is gone. */
    struct Actions {
        Action onEscape; // Escape while the panel has the keyboard: collapse
        Action onDismiss; // a mouse-down anywhere outside the expanded island: collapse
        Action onToggle;
        Action onEndSession;
        std::function<void(bool byKeyboard)> onStartSession; // after the planner started a session
        Action onOpenDashboard;
        std::function<void(const focuskit::Session &)> onOpenCargoSession;
        std::function<void(QDate)> onExploreCargoDay;
        Action onOpenSettings;
        Action onContact;
        Action onInstallUpdate;
        Action onQuit;
    };

    virtual ~IslandHost() = default;

    /** Creates the panel and its view once, over the model and the island's cargo model (both outlive
        the host's use of them), lays it out and shows it; a second call does nothing. */
    virtual void install(FocusModel &model, DailyShipModel &cargo, Actions actions) = 0;
    /** One layout pass: the session clock read again, then window level, frame, the island's hit
        area and mouse-through, each changed only when it differs. The coordinator's one-second
        tick calls it, and the island has no timer of its own for the clock. Does nothing before
        install(). */
    virtual void layout() = 0;
    /** The model was just expanded: take the keyboard, come to the front, and call onDismiss at a
        mouse-down outside the island (in another application or another window of this one). */
    virtual void expand() = 0;
    /** The model was just collapsed: stop watching outside clicks, end any text editing, give up
        the keyboard. */
    virtual void collapse() = 0;
    /** The expanded island was opened from the keyboard (the launcher, a desktop shortcut): put
        the keyboard on its first control, with the focus shown. Does nothing before install(). */
    virtual void focusFirstControl() = 0;
    /** A session was just started from the expanded island by keyboard: put the keyboard on the
        running session's first control (its clock), with the focus shown. Does nothing before
        install(). */
    virtual void focusRunningSession() = 0;
    /** Has a screen reader speak `sentence` now, without the keyboard moving: the island shows it
        to the accessibility tree as a notification (Qt 6.4 has no announcement event). Does
        nothing before install(). */
    virtual void announce(const QString &sentence) = 0;
    /** Runs `action` once the island has drawn its first frame: at once when it has, or before
        install(). Nothing runs once `context` has gone. */
    virtual void afterFirstFrame(QObject *context, Action action) = 0;
};

} // namespace quillmark
