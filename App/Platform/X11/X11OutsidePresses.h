#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

namespace quillmark {

class XcbConnection;

/**
 * Tells of presses away from the island while it is expanded. Presses elsewhere on the screen are
 * seen as XInput2 raw button presses on the root, over our own connection, so nothing is grabbed
 * and the press reaches its window; presses in our other windows are seen as Qt events. Without
 * XInput 2.1 only our own windows' presses (and, under XWayland, losing the keyboard) count.
 */
class X11OutsidePresses : public QObject
{
    Q_OBJECT

public:
    /** events: our own connection, watched by the caller, which hands raw presses to
        takeGenericEvent(); none without an X display. island: where clicks reach the island now, in
        window device pixels. */
    X11OutsidePresses(QWindow &window, bool onXWayland, XcbConnection *events, std::function<QRect()> island,
                      QObject *parent = nullptr);
    ~X11OutsidePresses() override;

    void setWatching(bool watching);
    /** An XGE event (an xcb_ge_generic_event_t) of the caller's connection: a raw press (not the
        wheel) away from the island is signalled. */
    void takeGenericEvent(const void *event);

Q_SIGNALS:
    void pressedOutside();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectRawPresses(bool on);
    void takeRawPress();

    QPointer<QWindow> m_window;
    XcbConnection *m_events = nullptr;
    std::function<QRect()> m_island;
    quint8 m_xinputOpcode = 0;
    bool m_watching = false;
};

} // namespace quillmark
