#include "App/Shared/Accessibility/ButtonStates.h"

#include "App/Shared/Accessibility/Accessibility.h"
#include "App/Shared/Accessibility/QtAccessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

#include <utility>

namespace quillmark::ButtonStates {

namespace {

/** Whether the item is in the accessibility tree, as Qt decides it: it has an `Accessible` object
    and is not ignored. */
bool isInTree(const QQuickItem &item)
{
    const QObject *accessible = Accessibility::qtFactsOf(item, false);
    return accessible && !accessible->property("ignored").toBool();
}

/** The items in the tree right below `item`, in order, as Qt finds an item's children. */
void collectChildrenInTree(const QQuickItem &item, QList<QQuickItem *> &children)
{
    for (QQuickItem *child : item.childItems()) {
        if (isInTree(*child))
            children.append(child);
        else
            collectChildrenInTree(*child, children);
    }
}

QList<QQuickItem *> childrenInTree(const QQuickItem &item)
{
    QList<QQuickItem *> children;
    collectChildrenInTree(item, children);
    return children;
}

/** Our facts of the item; null when it has none. */
const Accessibility *oursOf(QQuickItem &item)
{
    return qobject_cast<Accessibility *>(
        qmlAttachedPropertiesObject(&item, QQmlAttachedPropertiesFunc(&Accessibility::qmlAttachedProperties), false));
}

/** A button as Qt's own interface shows it, but disabled while the item is (Qt 6.4 tells it
    enabled), and expanded or collapsed where our facts say so; or a combo box that tells its
    choice as an attribute (see QtAccessibility). */
class Interface : public QAccessibleObject, public QAccessibleActionInterface
{
public:
    explicit Interface(QQuickItem *item, QtAccessibility::AttributesHandle attributes)
        : QAccessibleObject(item)
        , m_attributes(std::move(attributes))
    {
    }

    QWindow *window() const override { return item().window(); }

    QAccessibleInterface *parent() const override
    {
        // the nearest item in the tree above, as Qt's items find theirs; the window above its content
        QQuickWindow *window = item().window();
        QQuickItem *content = window ? window->contentItem() : nullptr;
        QQuickItem *above = item().parentItem();
        while (above && above != content && !isInTree(*above))
            above = above->parentItem();
        if (!above)
            return nullptr;
        return above == content ? QAccessible::queryAccessibleInterface(window) : QAccessible::queryAccessibleInterface(above);
    }
    // the items of its label ("Activity log" has its count of entries beside it)
    QAccessibleInterface *child(int index) const override
    {
        const QList<QQuickItem *> children = childrenInTree(item());
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index)) : nullptr;
    }
    int childCount() const override { return int(childrenInTree(item()).size()); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(childrenInTree(item()).indexOf(qobject_cast<QQuickItem *>(child->object()))) : -1;
    }

    QString text(QAccessible::Text type) const override
    {
        switch (type) {
        case QAccessible::Name:
            return fact("name").toString();
        case QAccessible::Description:
            return fact("description").toString();
        default:
            return {};
        }
    }

    QAccessible::Role role() const override
    {
        const int role = fact("role").toInt();
        if (role != QAccessible::NoRole)
            return QAccessible::Role(role);
        return item().inherits("QQuickComboBox") ? QAccessible::ComboBox : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.checkable = fact("checkable").toBool();
        state.checked = fact("checked").toBool();
        state.selectable = fact("selectable").toBool();
        state.selected = fact("selected").toBool();
        state.pressed = fact("pressed").toBool();
        state.defaultButton = fact("defaultButton").toBool();
        const QQuickItem &button = item();
        state.invisible = !button.window() || !button.window()->isVisible() || !button.isVisible()
            || qFuzzyIsNull(button.opacity());
        state.focusable = button.activeFocusOnTab() && button.isEnabled();
        state.focused = button.hasActiveFocus();
        const Accessibility *ours = oursOf(item());
        state.disabled = !button.isEnabled() || (ours && ours->unavailable());
        if (ours && ours->expandable()) {
            // collapsed is expandable and not expanded: a collapsed state could not be told as it
            // changes, Orca listening for expanded alone
            state.expandable = true;
            state.expanded = ours->expanded();
        }
        return state;
    }

    QRect rect() const override
    {
        const QQuickItem &button = item();
        if (!button.window() || !button.isVisible() || qFuzzyIsNull(button.opacity()))
            return {};
        const QPointF corner = button.window()->mapToGlobal(button.mapToScene(QPointF(0, 0)));
        return QRect(corner.toPoint(), QSize(int(button.width()), int(button.height())));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        if (void *attributes = QtAccessibility::castAttributes(m_attributes.get(), type))
            return attributes;
        return QAccessibleObject::interface_cast(type);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        switch (role()) {
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
            names = {toggleAction(), pressAction()};
            break;
        default:
            names = {pressAction()};
        }
        // what a screen reader's GrabFocus asks for, as on Qt's own items
        if (state().focusable)
            names.append(setFocusAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        if (action == setFocusAction()) {
            item().forceActiveFocus(Qt::OtherFocusReason);
            return;
        }
        // Qt's actions are the signals of its Accessible object; ControlActions answers them
        QObject *accessible = Accessibility::qtFactsOf(item(), false);
        if (!accessible)
            return;
        if (action == pressAction())
            QMetaObject::invokeMethod(accessible, "pressAction");
        else if (action == toggleAction())
            QMetaObject::invokeMethod(accessible, "toggleAction");
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QtAccessibility::AttributesHandle m_attributes;

    [[nodiscard]] QQuickItem &item() const { return *static_cast<QQuickItem *>(object()); }
    [[nodiscard]] QVariant fact(const char *name) const
    {
        const QObject *accessible = Accessibility::qtFactsOf(item(), false);
        return accessible ? accessible->property(name) : QVariant();
    }
};

QAccessibleInterface *buttonsWithStates(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item)
        return nullptr;
    if (QtAccessibility::AttributesHandle attributes = QtAccessibility::attributesOf(*item))
        return new Interface(item, std::move(attributes));
    if (!item->inherits("QQuickAbstractButton"))
        return nullptr;
    const Accessibility *ours = oursOf(*item);
    const bool dimmed = ours && ours->dimmable() && !QtAccessibility::tellsDisabledItems();
    return ours && (dimmed || ours->expandable() || ours->canBeUnavailable()) ? new Interface(item, nullptr) : nullptr;
}

} // namespace

void adopt(QObject &item)
{
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(&item);
    if (made && !dynamic_cast<Interface *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void tellExpandedChanged(QObject &item)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(&item);
    // Qt's bridge talks to the accessibility bus over its connection named "a11y" (on 6.4 and 6.8
    // alike); the event goes from the same sender and to the same path as Qt's own for the item
    QDBusConnection bus(QStringLiteral("a11y"));
    if (!button || !bus.isConnected())
        return;
    QDBusMessage event = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(button)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    event.setArguments({QStringLiteral("expanded"), int(button->state().expanded), 0,
                        QVariant::fromValue(QDBusVariant(0)), QVariantMap()});
    bus.send(event);
}

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // a later installed factory is asked first; Qt Quick installs its own as its library loads
    QAccessible::installFactory(buttonsWithStates);
}

} // namespace quillmark::ButtonStates
