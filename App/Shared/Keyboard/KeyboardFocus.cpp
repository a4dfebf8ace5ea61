#include "App/Shared/Keyboard/KeyboardFocus.h"

#include <QQuickWindow>

namespace quillmark {

KeyboardFocus::KeyboardFocus(QObject *parent)
    : QObject(parent)
{
}

QQuickItem *KeyboardFocus::firstTabStop(QQuickItem *within)
{
    if (!within)
        return nullptr;
    if (within->activeFocusOnTab() && within->isVisible() && within->isEnabled())
        return within;
    QQuickItem *next = within->nextItemInFocusChain(true);
    return next && within->isAncestorOf(next) ? next : nullptr;
}

QQuickItem *KeyboardFocus::chosenIn(QQuickItem *scope)
{
    QQuickItem *chosen = nullptr;
    for (QQuickItem *item = scope; item && item->isFocusScope() && item->scopedFocusItem();)
        item = chosen = item->scopedFocusItem();
    return chosen;
}

bool KeyboardFocus::focusFirstIn(QQuickItem *within, Qt::FocusReason reason)
{
    QQuickItem *first = firstTabStop(within);
    if (!first)
        return false;
    if (first->hasActiveFocus())
        // Qt handed it the keyboard already, for no reason that shows the ring (a popup's control
        // with `focus: true` as the popup opened), and forcing the focus again changes nothing
        first->setProperty("focusReason", reason);
    else
        first->forceActiveFocus(reason);
    return true;
}

bool KeyboardFocus::recover(QQuickItem *leaving, const QVariantList &placeValues, Qt::FocusReason reason)
{
    QList<QQuickItem *> places;
    for (const QVariant &value : placeValues) {
        if (auto *place = qobject_cast<QQuickItem *>(value.value<QObject *>()))
            places.append(place);
    }
    QQuickWindow *window = nullptr;
    for (QQuickItem *place : std::as_const(places)) {
        if (!window)
            window = place->window();
    }
    if (!window)
        return false;
    const QQuickItem *focus = window->activeFocusItem();
    const bool lost = !focus || !focus->isVisible() || !focus->activeFocusOnTab()
        || (leaving && (leaving == focus || leaving->isAncestorOf(focus)));
    if (!lost)
        return false;
    for (QQuickItem *place : std::as_const(places)) {
        if (focusFirstIn(place, reason))
            return true;
    }
    return false;
}

bool KeyboardFocus::recover(const QVariant &leaving, const QVariantList &places, Qt::FocusReason reason)
{
    return recover(qobject_cast<QQuickItem *>(leaving.value<QObject *>()), places, reason);
}

} // namespace quillmark
