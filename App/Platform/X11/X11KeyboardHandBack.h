#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace quillmark {

class XcbConnection;

/**
 * The island's window takes the keyboard and hands it back. The window is override-redirect, so no
 * window manager focuses it: it asks for the focus itself, remembers the window that was active,
 * and gives the keyboard back to that one (as a pager would ask), or, where it has no X name, lets
 * the compositor choose by going and coming back.
 */
class X11KeyboardHandBack : public QObject
{
    Q_OBJECT

public:
    /** How long returnFocus leaves the window manager to act on the press that dismissed the
        island (it sees that press as we do) before it looks who holds the keyboard. */
    static constexpr int windowManagerTurnMs = 150;

    /** events: our own connection; none without an X display. */
    X11KeyboardHandBack(QWindow &window, bool onXWayland, XcbConnection *events, QObject *parent = nullptr);

    void takeFocus();
    void returnFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activate();
    void giveFocusBack();
    [[nodiscard]] bool holdsInputFocus() const;

    QPointer<QWindow> m_window;
    bool m_onXWayland = false;
    XcbConnection *m_events = nullptr;
    quint32 m_activeWindowAtom = 0;
    quint32 m_clientListAtom = 0;
    bool m_holdsFocus = false;
    quint32 m_savedActive = 0;
    quint64 m_requestsWhenTaken = 0;
    QTimer m_returnFocus;
};

} // namespace quillmark
