#pragma once

#include "App/Shell/Windows/WindowHandle.h"

#include <QPointer>
#include <QQuickWindow>

#include <memory>

class QQmlEngine;

namespace quillmark {

/** Gives back, a second after the last call, what the engine's views no longer hold: the compiled
    types that nothing uses any more (the component cache trimmed) and the heap pages freed. */
void giveFreedMemoryBack(QPointer<QQmlEngine> engine);

/** A WindowHandle over one QQuickWindow, which it owns: the window (and its view) goes with the
    handle. closed() is emitted once, when the window is closed by the user or by close(). */
class QuickWindowHandle : public WindowHandle
{
    Q_OBJECT

public:
    explicit QuickWindowHandle(std::unique_ptr<QQuickWindow> window, QObject *parent = nullptr);
    ~QuickWindowHandle() override;

    /** On X11 an iconified window stays "visible" to Qt, so the window state is asked as well. */
    [[nodiscard]] bool isVisible() const override;
    void raise() override;
    void close() override;
    /** Shows the window in front without taking the keyboard: on X11 its _NET_WM_USER_TIME is 0,
        which tells the window manager not to focus it. */
    void showWithoutFocus();

    [[nodiscard]] QQuickWindow &window() { return *m_window; }

private:
    void onVisibleChanged(bool visible);
    void onActiveChanged();

    std::unique_ptr<QQuickWindow> m_window;
    bool m_closed = false;
};

} // namespace quillmark
