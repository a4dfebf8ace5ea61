#pragma once

#include <QObject>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quillmark {

/** Where the keyboard lands when a view appears: a window, a popup, an onboarding step. Stateless;
    for QML `KeyboardFocus.focusFirstIn(page)`. */
class KeyboardFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit KeyboardFocus(QObject *parent = nullptr);

    /** The first item inside `within` that Tab stops at, in Tab order; null when it holds none. */
    [[nodiscard]] static QQuickItem *firstTabStop(QQuickItem *within);

    /** The item that gets the keyboard when `scope` does: its scoped focus item, down through
        the scopes in between; null when none of them chose one. */
    [[nodiscard]] static QQuickItem *chosenIn(QQuickItem *scope);

    /** Puts the keyboard on firstTabStop(within); false, and nothing changed, when there is none.
        A Tab reason shows the focus ring at once; a window that opens passes another, so the ring
        waits for the first key. */
    Q_INVOKABLE static bool focusFirstIn(QQuickItem *within, Qt::FocusReason reason = Qt::TabFocusReason);

    /** After `leaving` went away or was hidden: when the keyboard was in it, or is nowhere a user
        can see (no item, a hidden one, one Tab never stops at), puts it on the first Tab stop of
        the first of `places` (items; anything else is passed over) that has one, for `reason`
        (a Tab reason shows the ring, as it should where the lost place showed one). Returns
        whether it moved. */
    static bool recover(QQuickItem *leaving, const QVariantList &places, Qt::FocusReason reason = Qt::TabFocusReason);

    /** recover() for QML, where `leaving` is often an item already destroyed (a step just
        replaced): Qt 6.8 refuses to pass that as an item, so it comes as a value and counts as none. */
    Q_INVOKABLE static bool recover(const QVariant &leaving, const QVariantList &places,
                                    Qt::FocusReason reason = Qt::TabFocusReason);
};

} // namespace quillmark
