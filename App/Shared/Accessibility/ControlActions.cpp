#include "App/Shared/Accessibility/ControlActions.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>

namespace quillmark::ControlActions {

namespace {

/** Answers the actions of its control; a child of the control. */
class ActionAnswer : public QObject
{
    Q_OBJECT

public:
    explicit ActionAnswer(QQuickItem &control)
        : QObject(&control)
        , m_control(control)
    {
    }

public Q_SLOTS:
    /** Space, sent straight to the control as the window delivers it to the one with the keyboard. */
    void press()
    {
        if (!answers())
            return;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(&m_control, &key);
        }
    }

    /** A scroll bar's own step, as Qt's scroll bars take it. */
    void increase()
    {
        if (answers())
            QMetaObject::invokeMethod(&m_control, "increase");
    }
    void decrease()
    {
        if (answers())
            QMetaObject::invokeMethod(&m_control, "decrease");
    }

private:
    [[nodiscard]] bool answers() const { return m_control.isEnabled() && m_control.isVisible(); }

    QQuickItem &m_control;
};

bool isPressed(const QObject &object)
{
    return object.inherits("QQuickAbstractButton") || object.inherits("QQuickComboBox");
}

/** Qt's `Accessible` object of the item; null while it has none (it is not made here: making it
    announces the item, which asks for the interface being made). Found among the children, not by
    Accessibility::qtFactsOf: the interface is asked for while Qt is still making the object, before
    QML has it on record. */
QObject *existingQtAccessible(QObject &item)
{
    for (QObject *child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

void answer(QQuickItem &control)
{
    const bool pressed = isPressed(control);
    const bool stepped = control.inherits("QQuickScrollBar");
    if (!pressed && !stepped)
        return;
    QObject *accessible = existingQtAccessible(control);
    if (!accessible || control.findChild<ActionAnswer *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto *answer = new ActionAnswer(control);
    if (stepped) {
        QObject::connect(accessible, SIGNAL(increaseAction()), answer, SLOT(increase()));
        QObject::connect(accessible, SIGNAL(decreaseAction()), answer, SLOT(decrease()));
        return;
    }
    QObject::connect(accessible, SIGNAL(pressAction()), answer, SLOT(press()));
    // Qt offers Toggle on every check box and radio button, also one the model checks itself
    // (checkable off: a press asks the model, which may keep the choice where it is)
    const bool offersToggle = control.property("checkable").toBool() || control.inherits("QQuickRadioButton")
        || control.inherits("QQuickCheckBox") || control.inherits("QQuickRadioDelegate")
        || control.inherits("QQuickCheckDelegate");
    if (offersToggle)
        QObject::connect(accessible, SIGNAL(toggleAction()), answer, SLOT(press()));
}

/** Asked before Qt Quick's own factory for every object that gets its first interface (once per
    class of it, up to the one Qt's answers): it makes none itself, but answers the control's
    actions before any can reach it. */
QAccessibleInterface *answerControls(const QString &, QObject *object)
{
    if (auto *item = qobject_cast<QQuickItem *>(object))
        answer(*item);
    return nullptr;
}

} // namespace

void install()
{
    // a later installed factory is asked first; Qt Quick installs its own as its library loads
    QAccessible::installFactory(answerControls);
}

} // namespace quillmark::ControlActions

#include "ControlActions.moc"
