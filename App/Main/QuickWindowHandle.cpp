#include "App/Main/QuickWindowHandle.h"

#include "App/Main/MallocArenas.h"
#include "App/Platform/KeyboardRequests.h"
#include "App/Shared/Windows/BackgroundLoad.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

namespace quillmark {

void giveFreedMemoryBack(QPointer<QQmlEngine> engine)
{
    // glibc keeps freed memory inside its heap for reuse, so without this a closed window's
    // 10-15 MiB stayed resident. Each step in a turn of the event loop of its own, since the
    // collections and the trim took 10 to 20 ms together.
    static bool pending = false;
    if (pending || !QCoreApplication::instance())
        return;
    pending = true;
    QTimer::singleShot(1000, QCoreApplication::instance(), [engine] {
        pending = false;
        if (!engine) {
            releaseFreedHeap();
            return;
        }
        engine->collectGarbage();
        QTimer::singleShot(0, engine, [engine] {
            if (backgroundLoadsRun()) {
                giveFreedMemoryBack(engine); // trimmed once they have loaded
                return;
            }
            engine->trimComponentCache();
            QTimer::singleShot(0, engine, [engine] {
                // the script objects that only the trimmed types still held
                engine->collectGarbage();
                releaseFreedHeap();
            });
        });
    });
}

QuickWindowHandle::QuickWindowHandle(std::unique_ptr<QQuickWindow> window, QObject *parent)
    : WindowHandle(parent)
    , m_window(std::move(window))
{
    connect(m_window.get(), &QWindow::visibleChanged, this, &QuickWindowHandle::onVisibleChanged);
    connect(m_window.get(), &QWindow::activeChanged, this, &QuickWindowHandle::onActiveChanged);
}

QuickWindowHandle::~QuickWindowHandle()
{
    const QList<QQuickItem *> pages = m_window->contentItem()->childItems();
    QPointer<QQmlEngine> engine = pages.isEmpty() ? nullptr : qmlEngine(pages.constFirst());
    m_window.reset();
    giveFreedMemoryBack(engine);
}

bool QuickWindowHandle::isVisible() const
{
    return !m_closed && m_window->isVisible() && !(m_window->windowStates() & Qt::WindowMinimized);
}

void QuickWindowHandle::raise()
{
    if (m_closed)
        return;
    m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    m_window->show();
    m_window->raise();
    KeyboardRequests::note();
    m_window->requestActivate();
}

void QuickWindowHandle::showWithoutFocus()
{
    if (m_closed)
        return;
    // read by Qt's platform plugins at show(), as for QWidget's WA_ShowWithoutActivating
    m_window->setProperty("_q_showWithoutActivating", true);
    m_window->show();
    m_window->raise();
    m_window->setProperty("_q_showWithoutActivating", QVariant());
}

void QuickWindowHandle::close()
{
    if (!m_closed)
        m_window->close();
}

void QuickWindowHandle::onActiveChanged()
{
    if (!m_window->isActive() || !QAccessible::isActive())
        return;
    // The control with the keyboard took it before the window was active, and Orca drops a focus
    // change in a window that is not active yet: it said only the window's name. Told again once
    // Orca has heard the window become active.
    QTimer::singleShot(0, this, [this] {
        if (QQuickItem *focused = m_window->activeFocusItem(); focused && m_window->isActive()) {
            QAccessibleEvent event(focused, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    });
}

void QuickWindowHandle::onVisibleChanged(bool visible)
{
    // Closing hides the window; nothing else hides ours (minimising keeps it visible to Qt).
    if (visible || m_closed)
        return;
    m_closed = true;
    Q_EMIT closed();
}

} // namespace quillmark
