#include "App/Shared/Accessibility/Accessibility.h"

#include "App/Shared/Accessibility/ButtonStates.h"
#include "App/Shared/Accessibility/QtAccessibility.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMetaType>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

namespace quillmark {

namespace {

/** The class behind QML's `Accessible`, found by name: its header is private to Qt. */
const QMetaObject *qtAccessibleType()
{
    static const QMetaObject *const type = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    return type;
}

/** What a screen reader hears for the object: the object itself, or for a Popup (a Dialog), which
    is no item, the item Qt shows it in. Qt 6.4 names that item neither by a dialog's title nor by
    an `Accessible` attached to the popup. */
const QObject &heardItem(const QObject &object)
{
    if (!object.isQuickItemType()) {
        for (const QObject *child : object.children()) {
            if (child->inherits("QQuickPopupItem"))
                return *child;
        }
    }
    return object;
}

void write(QObject &target, const char *property, const QVariant &value)
{
    if (target.property(property) != value)
        target.setProperty(property, value);
}

/** What a control made before the screen reader connected has missed: its Accessible object (an
    item without one is left out of the tree) and, for a button, its name and state. Names given
    in QML are kept. */
void catchUp(QQuickItem &item)
{
    if (item.inherits("QQuickControl")) {
        QObject *attached = Accessibility::qtFactsOf(item, true);
        if (attached && item.inherits("QQuickAbstractButton")) {
            // Qt stops following a button's text once a name is written, so a button whose text
            // changes ("Continue", then "Save & finish") would keep its first: ours follows it.
            if (attached->property("name").toString().isEmpty()) {
                // by its function, not its QML type: a window need not have imported our module
                auto *ours = qobject_cast<Accessibility *>(qmlAttachedPropertiesObject(
                    &item, QQmlAttachedPropertiesFunc(&Accessibility::qmlAttachedProperties), true));
                QMetaObject::invokeMethod(ours, "followText", Qt::DirectConnection);
                QObject::connect(&item, SIGNAL(textChanged()), ours, SLOT(followText()));
            }
            write(*attached, "checkable", item.property("checkable"));
            write(*attached, "checked", item.property("checked"));
        }
    }
    for (QQuickItem *child : item.childItems())
        catchUp(*child);
}

class ScreenReaderWatch : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (auto *quick = qobject_cast<QQuickWindow *>(window))
                catchUp(*quick->contentItem());
        }
    }
};

} // namespace

Accessibility::Accessibility(QObject *item)
    : QObject(item)
{
}

Accessibility *Accessibility::qmlAttachedProperties(QObject *item)
{
    return new Accessibility(item);
}

void Accessibility::watchScreenReaders()
{
    static ScreenReaderWatch *watch = nullptr;
    if (watch)
        return;
    watch = new ScreenReaderWatch; // lives as long as the process
    QAccessible::installActivationObserver(watch);
}

QObject *Accessibility::qtFactsOf(const QObject &item, bool make)
{
    const QMetaObject *type = qtAccessibleType();
    // looking one up changes nothing; making one is what Qt does on first use in QML
    return type ? qmlAttachedPropertiesObject(const_cast<QObject *>(&item), qmlAttachedPropertiesFunction(nullptr, type), make)
                : nullptr;
}

QObject *Accessibility::qtAttached()
{
    if (m_qtAttached)
        return m_qtAttached;
    m_qtAttached = qtFactsOf(heardItem(*parent()), true);
    if (!m_qtAttached)
        return nullptr;
    // A control writes its own facts when a screen reader connects and on each change of its
    // text or state; each such write is answered by writing ours again.
    for (const char *signal : {SIGNAL(nameChanged()), SIGNAL(descriptionChanged()),
                               SIGNAL(checkableChanged(bool)), SIGNAL(checkedChanged(bool)),
                               SIGNAL(selectableChanged(bool)), SIGNAL(selectedChanged(bool))})
        connect(m_qtAttached, signal, this, SLOT(apply()));
    return m_qtAttached;
}

void Accessibility::apply()
{
    QObject *target = qtAttached();
    if (!target)
        return;
    if (m_set & nameFact)
        write(*target, "name", m_name);
    if (m_set & checkedFact) {
        write(*target, "checkable", true);
        write(*target, "checked", m_checked);
    }
    if (m_set & selectedFact) {
        write(*target, "selectable", true);
        write(*target, "selected", m_selected);
    }
    if (m_set & valueFact)
        write(*target, "description", m_value);
}

void Accessibility::followText()
{
    setName(parent()->property("text").toString());
}

void Accessibility::tellEnabled()
{
    // Qt 6.4 makes and keeps the item's interface for any event, heard or not: one made before a
    // screen reader connects misses what the item gets then (ControlActions' answers)
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(parent(), changed);
    QAccessible::updateAccessibility(&event);
}

void Accessibility::set(Fact fact)
{
    m_set |= fact;
    apply();
}

void Accessibility::setName(const QString &name)
{
    const bool changed = name != m_name;
    m_name = name;
    set(nameFact);
    if (changed)
        Q_EMIT nameChanged();
}

void Accessibility::setChecked(bool checked)
{
    const bool changed = checked != m_checked;
    m_checked = checked;
    set(checkedFact);
    if (changed)
        Q_EMIT checkedChanged();
}

void Accessibility::setSelected(bool selected)
{
    const bool changed = selected != m_selected;
    m_selected = selected;
    set(selectedFact);
    if (changed)
        Q_EMIT selectedChanged();
}

void Accessibility::setExpanded(bool expanded)
{
    const bool changed = expanded != m_expanded;
    m_expanded = expanded;
    set(expandedFact);
    if (changed) {
        ButtonStates::tellExpandedChanged(*parent());
        Q_EMIT expandedChanged();
    }
}

void Accessibility::setDimmable(bool dimmable)
{
    if (dimmable == m_dimmable)
        return;
    m_dimmable = dimmable;
    if (!QtAccessibility::tellsDisabledItems()) {
        if (dimmable)
            connect(parent(), SIGNAL(enabledChanged()), this, SLOT(tellEnabled()));
        else
            disconnect(parent(), SIGNAL(enabledChanged()), this, SLOT(tellEnabled()));
    }
    Q_EMIT dimmableChanged();
}

void Accessibility::setUnavailable(bool unavailable)
{
    const bool changed = unavailable != m_unavailable;
    const bool first = !canBeUnavailable();
    m_unavailable = unavailable;
    m_set |= unavailableFact;
    if (first)
        ButtonStates::adopt(*parent());
    if (changed) {
        tellEnabled();
        Q_EMIT unavailableChanged();
    }
}

void Accessibility::setValue(const QString &value)
{
    const bool changed = value != m_value;
    m_value = value;
    set(valueFact);
    if (changed)
        Q_EMIT valueChanged();
}

} // namespace quillmark
