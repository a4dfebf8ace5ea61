#include "App/Shared/ControlActions.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>

namespace quillmark::ControlActions {

namespace {

/** Sends Space to its control on each action it answers; a child of the control. */
class SpaceAnswer : public QObject
{
    Q_OBJECT

public:
    explicit SpaceAnswer(QQuickItem &control)
        : QObject(&control)
        , m_control(control)
    {
    }

public Q_SLOTS:
    void press()
    {
        if (!m_control.isEnabled() || !m_control.isVisible())
            return;
        // straight to the control, as the window delivers Space to the one with the keyboard
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent key(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(&m_control, &key);
        }
    }

private:
    QQuickItem &m_control;
};

bool isControl(const QObject &object)
{
    return object.inherits("QQuickAbstractButton") || object.inherits("QQuickComboBox");
}

/** Qt's `Accessible` object of the item; null while it has none (it is not made here: making it
    announces the item, which asks for the interface being made). */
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
    QObject *accessible = existingQtAccessible(control);
    if (!accessible || control.findChild<SpaceAnswer *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto *space = new SpaceAnswer(control);
    QObject::connect(accessible, SIGNAL(pressAction()), space, SLOT(press()));
    if (control.property("checkable").toBool())
        QObject::connect(accessible, SIGNAL(toggleAction()), space, SLOT(press()));
}

/** Asked before Qt Quick's own factory for every object that gets its first interface (once per
    class of it, up to the one Qt's answers): it makes none itself, but answers the control's
    actions before any can reach it. */
QAccessibleInterface *answerControls(const QString &, QObject *object)
{
    if (object && isControl(*object))
        answer(*static_cast<QQuickItem *>(object));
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
