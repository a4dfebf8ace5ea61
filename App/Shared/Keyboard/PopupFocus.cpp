#include "App/Shared/Keyboard/PopupFocus.h"

#include "App/Shared/Keyboard/KeyboardFocus.h"

#include <QList>
#include <QQuickWindow>

#include <algorithm>

namespace quillmark {

namespace {

QList<PopupFocus *> &everyPopupFocus()
{
    static QList<PopupFocus *> all;
    return all;
}

} // namespace

PopupFocus::PopupFocus(QObject *parent)
    : QObject(parent)
{
    everyPopupFocus().append(this);
}

PopupFocus::~PopupFocus()
{
    everyPopupFocus().removeOne(this);
}

void PopupFocus::setPopup(QObject *popup)
{
    if (popup == m_popup)
        return;
    if (m_popup)
        disconnect(m_popup, nullptr, this, nullptr);
    m_popup = popup;
    if (m_popup) {
        // Popup is not public C++ API: reach its signals by name
        connect(m_popup, SIGNAL(aboutToShow()), this, SLOT(aboutToShow()));
        connect(m_popup, SIGNAL(opened()), this, SLOT(opened()));
        connect(m_popup, SIGNAL(aboutToHide()), this, SLOT(aboutToHide()));
        connect(m_popup, SIGNAL(closed()), this, SLOT(closed()));
    }
    Q_EMIT popupChanged();
}

void PopupFocus::setFocusesFirst(bool focusesFirst)
{
    if (focusesFirst == m_focusesFirst)
        return;
    m_focusesFirst = focusesFirst;
    Q_EMIT focusesFirstChanged();
}

QQuickWindow *PopupFocus::window() const
{
    auto *parent = m_popup ? m_popup->property("parent").value<QQuickItem *>() : nullptr;
    return parent ? parent->window() : nullptr;
}

bool PopupFocus::inOtherPopup(const QQuickItem *focus) const
{
    return std::any_of(everyPopupFocus().cbegin(), everyPopupFocus().cend(), [&](const PopupFocus *other) {
        const QQuickItem *item = other == this ? nullptr : other->popupItem();
        return item && item->isVisible() && item->isAncestorOf(focus);
    });
}

QQuickItem *PopupFocus::popupItem() const
{
    auto *content = m_popup ? m_popup->property("contentItem").value<QQuickItem *>() : nullptr;
    return content ? content->parentItem() : nullptr;
}

void PopupFocus::aboutToShow()
{
    QQuickWindow *shownIn = window();
    m_opener = shownIn ? shownIn->activeFocusItem() : nullptr;
    // the opener gets its ring back if it showed one
    m_openerReason = m_opener && m_opener->property("visualFocus").toBool() ? Qt::TabFocusReason : Qt::PopupFocusReason;
    for (PopupFocus *other : std::as_const(everyPopupFocus())) {
        if (other == this || !other->m_popup || other->window() != shownIn || !other->m_popup->property("visible").toBool())
            continue;
        // opened from inside the other popup: the keyboard goes back to where that one was opened
        const QQuickItem *otherItem = other->popupItem();
        if (m_opener && otherItem && otherItem->isAncestorOf(m_opener)) {
            m_opener = other->m_opener;
            m_openerReason = other->m_openerReason;
        }
        QMetaObject::invokeMethod(other->m_popup, "close");
    }
}

void PopupFocus::opened()
{
    if (m_focusesFirst)
        KeyboardFocus::focusFirstIn(popupItem());
}

void PopupFocus::aboutToHide()
{
    const QQuickWindow *shownIn = window();
    const QQuickItem *focus = shownIn ? shownIn->activeFocusItem() : nullptr;
    const QQuickItem *item = popupItem();
    m_keyboardInside = !focus || (item && (item == focus || item->isAncestorOf(focus)));
}

void PopupFocus::closed()
{
    QQuickWindow *shownIn = window();
    if (!shownIn || !m_opener || !m_opener->isVisible())
        return;
    QQuickItem *focus = shownIn->activeFocusItem();
    const QQuickItem *item = popupItem();
    // Closed from inside, by Escape or one of its controls, Qt hands the keyboard to the window's
    // content, a place no one can see or Tab from, or to a control of another scope, unringed
    const bool nowhere = !focus || !focus->activeFocusOnTab() || (item && item->isAncestorOf(focus));
    if (nowhere || (m_keyboardInside && !inOtherPopup(focus)))
        m_opener->forceActiveFocus(m_openerReason);
}

} // namespace quillmark
