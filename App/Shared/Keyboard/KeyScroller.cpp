#include "App/Shared/Keyboard/KeyScroller.h"

#include "App/Shared/Keyboard/ScrollSteps.h"

#include <QKeyEvent>

namespace quillmark {

KeyScroller::KeyScroller(QObject *parent)
    : QObject(parent)
{
}

void KeyScroller::setFlickable(QQuickItem *flickable)
{
    if (flickable == m_flickable)
        return;
    if (m_flickable)
        m_flickable->removeEventFilter(this);
    m_flickable = flickable;
    if (m_flickable)
        m_flickable->installEventFilter(this);
    Q_EMIT flickableChanged();
}

bool KeyScroller::eventFilter(QObject *watched, QEvent *event)
{
    // Key events reach the flickable only when the focused control inside it left them unused.
    if (watched == m_flickable && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        const double contentHeight = m_flickable->property("contentHeight").toDouble();
        const auto key = ScrollSteps::keyOf(press->key(), int(press->modifiers()));
        if (key && contentHeight > m_flickable->height()) {
            const double contentY = m_flickable->property("contentY").toDouble();
            const double next = ScrollSteps::contentYAfter(*key, contentY, m_flickable->height(), contentHeight);
            if (next != contentY)
                m_flickable->setProperty("contentY", next);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quillmark
