#include "tests/Screens/AccessibilityAudit.h"

#include "App/Shared/Accessibility/Accessibility.h"
#include "App/Shared/Icons/Symbols.h"
#include "tests/Screens/ShownItems.h"

#include <QAccessible>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <map>
#include <utility>

namespace quillmark::screens {

namespace {

// How far outside a control its focus look may be drawn and still count as its own.
constexpr qreal ringOutsidePx = 4;

/** One element of the accessibility tree that stands for an item. */
struct Element
{
    QAccessibleInterface *interface = nullptr;
    QQuickItem *item = nullptr;
};

void walk(QAccessibleInterface *interface, std::vector<Element> &elements, QSet<QObject *> &seen)
{
    if (!interface || !interface->isValid())
        return;
    QObject *object = interface->object();
    if (object) {
        if (seen.contains(object))
            return;
        seen.insert(object);
    }
    if (auto *item = qobject_cast<QQuickItem *>(object))
        elements.push_back({interface, item});
    for (int i = 0; i < interface->childCount(); ++i)
        walk(interface->child(i), elements, seen);
}

bool isInteractive(const Element &element)
{
    switch (element.interface->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Dial:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return element.item->inherits("QQuickAbstractButton");
    }
}

/** Whether the item's own `Accessible.ignored` is set (read without creating the object). */
bool isMarkedIgnored(const QQuickItem *item)
{
    const QObject *accessible = Accessibility::qtFactsOf(*item, false);
    return accessible && accessible->property("ignored").toBool();
}

/** Whether a word of the name is a raw colour or one of the dotted symbol names. */
bool isRawName(const QString &name)
{
    static const QRegularExpression colour(QStringLiteral("^#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?$"));
    static const QSet<QString> symbols = [] {
        QSet<QString> dotted;
        for (const QString &symbol : Symbols::names()) {
            if (symbol.contains(u'.'))
                dotted.insert(symbol);
        }
        return dotted;
    }();
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    for (const QString &word : name.split(separators, Qt::SkipEmptyParts)) {
        if (colour.match(word).hasMatch() || symbols.contains(word))
            return true;
    }
    return false;
}

/** Whether a checkable element says it is one and whether it is checked: a checkable button, and
    any check box or radio button. */
bool tellsItsState(const Element &element)
{
    const QAccessible::Role role = element.interface->role();
    const bool checkableButton =
        element.item->inherits("QQuickAbstractButton") && element.item->property("checkable").toBool();
    if (!checkableButton && role != QAccessible::CheckBox && role != QAccessible::RadioButton)
        return true;
    const QAccessible::State state = element.interface->state();
    return state.checkable
        && (!checkableButton || bool(state.checked) == element.item->property("checked").toBool());
}

/** Whether Tab reaches the item: a Tab stop, or a row of a list that is one (its arrows move
    between the rows). */
bool isReached(const QQuickItem *item, const QSet<QQuickItem *> &tabStops)
{
    if (tabStops.contains(const_cast<QQuickItem *>(item)))
        return true;
    // a view's rows are reached with the view, a combo box's text field with its combo box
    for (QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
        if ((above->inherits("QQuickItemView") || above->inherits("QQuickComboBox")) && tabStops.contains(above))
            return true;
    }
    // a radio group is one Tab stop, its other buttons reached by the arrows
    if (item->inherits("QQuickRadioButton") && item->parentItem()) {
        const QList<QQuickItem *> group = item->parentItem()->childItems();
        return std::any_of(group.cbegin(), group.cend(), [&](QQuickItem *sibling) {
            return sibling->inherits("QQuickRadioButton") && tabStops.contains(sibling);
        });
    }
    return false;
}

QString named(const Element &element)
{
    return describe(element.item) + QStringLiteral(" named \"") + element.interface->text(QAccessible::Name) + u'"';
}

void collectTexts(QQuickItem *item, std::vector<QQuickItem *> &texts)
{
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickText"))
        texts.push_back(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, texts);
}

/** Each Tab stop in the order Tab reaches them: the window's, then each open popup's (a popup
    keeps Tab inside itself). */
std::vector<QQuickItem *> tabOrder(QQuickWindow &window)
{
    std::vector<QQuickItem *> fences{window.contentItem()};
    std::vector<QQuickItem *> pending{window.contentItem()};
    while (!pending.empty()) {
        QQuickItem *item = pending.back();
        pending.pop_back();
        for (QQuickItem *child : item->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->inherits("QQuickPopupItem"))
                fences.push_back(child);
            pending.push_back(child);
        }
    }
    std::vector<QQuickItem *> order;
    QSet<QQuickItem *> reached;
    for (QQuickItem *fence : fences) {
        for (QQuickItem *at = fence->nextItemInFocusChain(true); at && at != fence && !reached.contains(at);
             at = at->nextItemInFocusChain(true)) {
            reached.insert(at);
            if (at->activeFocusOnTab())
                order.push_back(at);
        }
    }
    return order;
}

/** Whether the item's on-screen pixels are the same in both images. */
bool samePixels(const QImage &a, const QImage &b, const QRectF &logical)
{
    const qreal ratio = a.devicePixelRatio();
    const QRect rect = QRectF(logical.topLeft() * ratio, logical.size() * ratio).toAlignedRect() & a.rect() & b.rect();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
        }
    }
    return true;
}

void auditTexts(QQuickWindow &window, const std::vector<Element> &elements, std::vector<AccessibilityFault> &faults)
{
    QSet<const QQuickItem *> inTree;
    QStringList said;
    for (const Element &element : elements) {
        inTree.insert(element.item);
        if (!isShown(element.item))
            continue;
        for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
            const QString text = element.interface->text(kind).simplified();
            if (!text.isEmpty())
                said += text;
        }
    }
    std::vector<QQuickItem *> texts;
    collectTexts(window.contentItem(), texts);
    for (const QQuickItem *text : texts) {
        const QString shown = shownText(text).simplified();
        if (shown.isEmpty() || !isShown(text) || onScreenRect(text).isEmpty() || isMarkedIgnored(text))
            continue;
        const bool heard = std::any_of(said.cbegin(), said.cend(), [&](const QString &s) { return s.contains(shown); });
        if (!heard)
            faults.push_back({QStringLiteral("not heard"), describe(text) + (inTree.contains(text) ? QString()
                                                                                 : QStringLiteral(", not in the tree"))});
    }
}

void auditControls(const std::vector<Element> &elements, const QSet<QQuickItem *> &tabStops,
                   std::vector<AccessibilityFault> &faults)
{
    std::map<std::pair<int, QString>, std::vector<const Element *>> byName;
    for (const Element &element : elements) {
        // a dialog without a name is heard as no more than "dialog"; a combo box's list is heard
        // with its combo box
        const QAccessible::Role role = element.interface->role();
        const QObject *popup = element.item->parent();
        const bool comboList = popup && popup->parent() && popup->parent()->inherits("QQuickComboBox");
        if ((role == QAccessible::Dialog || role == QAccessible::AlertMessage) && !comboList && isShown(element.item)
            && element.interface->text(QAccessible::Name).simplified().isEmpty())
            faults.push_back({QStringLiteral("no name"), describe(element.item)});
        if (!isInteractive(element) || !isShown(element.item))
            continue;
        const QString name = element.interface->text(QAccessible::Name).simplified();
        if (name.isEmpty())
            faults.push_back({QStringLiteral("no name"), describe(element.item)});
        else if (isRawName(name))
            faults.push_back({QStringLiteral("raw name"), named(element)});
        else
            byName[{int(element.interface->role()), name}].push_back(&element);

        if (!tellsItsState(element))
            faults.push_back({QStringLiteral("no state"), named(element)});
        if (element.item->isEnabled() && !isReached(element.item, tabStops))
            faults.push_back({QStringLiteral("not reached"), named(element)});
    }
    for (const auto &[key, group] : byName) {
        if (group.size() < 2)
            continue;
        QStringList items;
        for (const Element *element : group)
            items += describe(element->item);
        faults.push_back({QStringLiteral("same name"),
                          u'"' + key.second + QStringLiteral("\" on ") + items.join(QStringLiteral(" and "))});
    }
}

void auditFocusLook(QQuickWindow &window, const std::vector<QQuickItem *> &order,
                    std::vector<AccessibilityFault> &faults)
{
    for (QQuickItem *item : order) {
        if (!isShown(item))
            continue;
        if (item->hasActiveFocus()) // taken without Tab: Tab onto it must find it unfocused
            item->setFocus(false, Qt::OtherFocusReason);
        item->forceActiveFocus(Qt::TabFocusReason);
        const QRectF shown = onScreenRect(item); // once scrolled into view
        if (!item->hasActiveFocus() || shown.isEmpty())
            continue;
        // a bezel-less control may draw its ring just outside itself
        const QRectF rect = shown.adjusted(-ringOutsidePx, -ringOutsidePx, ringOutsidePx, ringOutsidePx)
                            & QRectF(0, 0, window.width(), window.height());
        const QImage focused = window.grabWindow();
        item->setFocus(false, Qt::OtherFocusReason);
        const QImage unfocused = window.grabWindow();
        if (samePixels(focused, unfocused, rect))
            faults.push_back({QStringLiteral("focus not shown"), describe(item)});
    }
}

/** Holds back the input a control receives while the audit calls its actions, counting the Space
    presses and releases and the clicks among it: where an action goes is seen, its effect is not
    had (a window that opens, a session that ends). */
class InputCatch : public QObject
{
public:
    explicit InputCatch(QQuickItem &item)
        : m_item(item)
    {
        m_item.installEventFilter(this);
    }
    ~InputCatch() override { m_item.removeEventFilter(this); }

    /** Whether exactly one press and release of Space, or of the mouse, came since the last call. */
    bool takeOnePress()
    {
        const bool one = (m_space == std::pair{1, 1} && m_mouse == std::pair{0, 0})
                      || (m_mouse == std::pair{1, 1} && m_space == std::pair{0, 0});
        m_space = m_mouse = {0, 0};
        return one;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space)
                ++(event->type() == QEvent::KeyPress ? m_space.first : m_space.second);
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            ++(event->type() == QEvent::MouseButtonPress ? m_mouse.first : m_mouse.second);
            return true;
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }

private:
    QQuickItem &m_item;
    std::pair<int, int> m_space{0, 0};
    std::pair<int, int> m_mouse{0, 0};
};

/** The signal of Qt's `Accessible` object that answers the action in QML; null for actions Qt
    answers itself (SetFocus) or that no item answers. */
const char *answeringSignal(const QString &action)
{
    static const QHash<QString, const char *> answering{
        {QAccessibleActionInterface::pressAction(), "pressAction()"},
        {QAccessibleActionInterface::toggleAction(), "toggleAction()"},
        {QAccessibleActionInterface::increaseAction(), "increaseAction()"},
        {QAccessibleActionInterface::decreaseAction(), "decreaseAction()"},
    };
    return answering.value(action);
}

/** Whether something listens to that signal of the object (QObject asks it only of itself). */
bool isConnected(const QObject &object, const QMetaMethod &signal)
{
    struct Listening : QObject
    {
        using QObject::isSignalConnected;
    };
    bool (QObject::*connected)(const QMetaMethod &) const = &Listening::isSignalConnected;
    return (object.*connected)(signal);
}

/** Each action an element offers must do what a click does: on a control (a button, a combo box),
    where a click and Space go through its own handling, a press or toggle presses it once by Space
    or the mouse; any other action, and any action of an item that is not a control, is answered
    in QML, since Qt answers none of them there (at most it writes `checked` without a click). */
void auditActions(const std::vector<Element> &elements, std::vector<AccessibilityFault> &faults)
{
    const QStringList pressing{QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()};
    for (const Element &element : elements) {
        QAccessibleActionInterface *actions = element.interface->actionInterface();
        if (!actions || !isShown(element.item) || !element.item->isEnabled())
            continue;
        const bool isControl = element.item->inherits("QQuickControl");
        const QObject *accessible = Accessibility::qtFactsOf(*element.item, false);
        QStringList tried;
        QStringList dead;
        for (const QString &action : actions->actionNames()) {
            const char *signal = answeringSignal(action);
            if (!signal || tried.contains(action))
                continue;
            tried += action;
            bool answered = false;
            if (isControl && pressing.contains(action)) {
                InputCatch input(*element.item);
                actions->doAction(action);
                answered = input.takeOnePress();
            } else if (accessible) {
                const QMetaObject *type = accessible->metaObject();
                answered = isConnected(*accessible, type->method(type->indexOfSignal(signal)));
            }
            if (!answered)
                dead += action;
        }
        if (!dead.isEmpty())
            faults.push_back({QStringLiteral("dead action"), named(element) + QStringLiteral(": ") + dead.join(u',')});
    }
}

} // namespace

std::vector<AccessibilityFault> auditAccessibility(QQuickWindow &window)
{
    if (!QAccessible::isActive())
        QAccessible::setActive(true);
    std::vector<Element> elements;
    QSet<QObject *> seen;
    walk(QAccessible::queryAccessibleInterface(&window), elements, seen);

    const std::vector<QQuickItem *> order = tabOrder(window);
    const QSet<QQuickItem *> tabStops(order.cbegin(), order.cend());

    std::vector<AccessibilityFault> faults;
    auditTexts(window, elements, faults);
    auditControls(elements, tabStops, faults);
    auditActions(elements, faults);

    QQuickItem *focusedBefore = window.activeFocusItem();
    auditFocusLook(window, order, faults);
    if (focusedBefore)
        focusedBefore->forceActiveFocus(Qt::OtherFocusReason);
    return faults;
}

} // namespace quillmark::screens
