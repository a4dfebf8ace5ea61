#pragma once

#include "App/Platform/X11/XcbConnection.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <map>

class QSocketNotifier;

namespace quillmark {

/**
 * Gives the keyboard back when one of our managed windows closes while it has it: to the window
 * that was active before ours last took it (another app's, or one of ours; a window of ours that
 * closed meanwhile passes on where it came from). The window manager's own choice is corrected
 * only once it had its turn, only if that window is still shown, and never when a window of ours
 * that opened after the close has the keyboard.
 *
 * Watches EWMH's _NET_ACTIVE_WINDOW on the root window over a connection of its own and asks
 * for the window as a pager does (source indication 2), which window managers honour without
 * focus-stealing checks. Only for X11 sessions: under Wayland the compositor decides, and X sees
 * none of the native windows there.
 */
class X11KeyboardReturn : public QObject
{
    Q_OBJECT

public:
    explicit X11KeyboardReturn(QObject *parent = nullptr);
    ~X11KeyboardReturn() override;

    /** Follows `window` (not owned; it may go first) from now on: where it came from each time
        it becomes active, and its closing. Call once it is shown. */
    void watch(QWindow &window);

    /** How long the window manager gets to act on a close (it may activate a window itself)
        before this looks who has the keyboard. */
    static constexpr int windowManagerTurnMs = 150;

private:
    struct Watched {
        QPointer<QWindow> window;
        quint32 cameFrom = 0;  // the active window before this one last became active
        quint64 shownAt = 0;   // m_events when it was watched
    };

    void processEvents();
    void onActiveChanged(quint32 active);
    void onHidden(quint32 window);
    void handBack(quint32 closed, quint64 closedAt);
    [[nodiscard]] quint32 returnTarget(quint32 closed) const;
    [[nodiscard]] bool isOursAndShown(quint32 window) const;

    XcbConnection m_connection;
    QSocketNotifier *m_notifier = nullptr;
    quint32 m_activeWindowAtom = 0;
    // the last window _NET_ACTIVE_WINDOW named (openbox names none for a moment between two)
    quint32 m_active = 0;
    // counts watches and closes, to tell a window that opened after a close
    quint64 m_events = 0;
    std::map<quint32, Watched> m_windows;
};

} // namespace quillmark
