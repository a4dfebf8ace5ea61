#include "App/Shared/Keyboard/KeyboardHabits.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace quillmark {

namespace {

// Room around a focused item scrolled into view, so its focus ring is not cut.
constexpr qreal scrollMarginPx = 8;

bool isReturn(const QKeyEvent &key)
{
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isFocusedButton(QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    return item && item->hasActiveFocus() && item->inherits("QQuickAbstractButton");
}

bool isFromKeyboardOrProgram(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason
        || reason == Qt::OtherFocusReason;
}

/** Moves one axis of a Flickable so [start, end] of its content shows, as far as its bounds let. */
void scrollAxis(QQuickItem &flickable, bool vertical, qreal start, qreal end)
{
    const char *position = vertical ? "contentY" : "contentX";
    const qreal viewport = vertical ? flickable.height() : flickable.width();
    const qreal extent = flickable.property(vertical ? "contentHeight" : "contentWidth").toReal();
    const qreal origin = flickable.property(vertical ? "originY" : "originX").toReal();
    const qreal before = flickable.property(vertical ? "topMargin" : "leftMargin").toReal();
    const qreal after = flickable.property(vertical ? "bottomMargin" : "rightMargin").toReal();
    const qreal current = flickable.property(position).toReal();

    qreal next = current;
    if (start < current || end - start > viewport)
        next = start; // an item taller than the view shows from its start
    else if (end > current + viewport)
        next = end - viewport;
    const qreal lowest = origin - before;
    const qreal highest = std::max(lowest, origin + extent + after - viewport);
    next = std::clamp(next, lowest, highest);
    if (next != current)
        flickable.setProperty(position, next);
}

} // namespace

void KeyboardHabits::install()
{
    static QPointer<KeyboardHabits> installed;
    QCoreApplication *application = QCoreApplication::instance();
    if (installed || !application)
        return;
    installed = new KeyboardHabits(application);
    application->installEventFilter(installed);
}

void KeyboardHabits::scrollIntoView(QQuickItem &item)
{
    for (QQuickItem *ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable"))
            continue;
        auto *content = ancestor->property("contentItem").value<QQuickItem *>();
        if (!content || !content->isAncestorOf(&item))
            continue;
        const QRectF shown = item.mapRectToItem(content, QRectF(0, 0, item.width(), item.height()))
                                 .adjusted(-scrollMarginPx, -scrollMarginPx, scrollMarginPx, scrollMarginPx);
        scrollAxis(*ancestor, true, shown.top(), shown.bottom());
        scrollAxis(*ancestor, false, shown.left(), shown.right());
    }
}

bool KeyboardHabits::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto &key = static_cast<QKeyEvent &>(*event);
        if (!isReturn(key) || !isFocusedButton(watched))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // the button takes the key: the window's Return shortcut waits
            event->accept();
            return true;
        }
        if (key.isAutoRepeat())
            return true;
        QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(watched, &space);
        return true;
    }
    case QEvent::FocusIn: {
        auto *item = qobject_cast<QQuickItem *>(watched);
        // only Tab stops: a scope that takes the focus on the way to its child is not scrolled to
        if (item && item->activeFocusOnTab() && isFromKeyboardOrProgram(static_cast<QFocusEvent *>(event)->reason()))
            scrollIntoView(*item);
        return false;
    }
    case QEvent::Hide: {
        // Qt sends no focus-out to the active window as it closes: its control would stay focused
        // and a screen reader would hear it so. Letting go as a focus-out does keeps the item that
        // gets the keyboard back if the window shows again.
        // (A window being destroyed hides too, with its content item already gone.)
        auto *window = qobject_cast<QQuickWindow *>(watched);
        QQuickItem *content = window ? window->contentItem() : nullptr;
        if (content && content->hasActiveFocus())
            content->setFocus(false, Qt::ActiveWindowFocusReason);
        return false;
    }
    default:
        return false;
    }
}

} // namespace quillmark
