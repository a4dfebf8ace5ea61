#include "App/Shared/Accessibility/Announcement.h"

#include "App/Shared/Accessibility/Accessibility.h"
#include "App/Shared/Accessibility/QtAccessibility.h"

#include <QAccessible>
#include <QQuickWindow>

namespace quillmark {

Announcement::Announcement(QQuickItem *parent)
    : QQuickItem(parent)
{
    setVisible(false);
}

void Announcement::componentComplete()
{
    QQuickItem::componentComplete();
    // a notification, so that Orca never drops one as a repeat of another event of the program
    if (QObject *facts = Accessibility::qtFactsOf(*this, true))
        facts->setProperty("role", int(QAccessible::Notification));
}

void Announcement::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
    QtAccessibility::announce(*this, isHeard() ? text : QString());
}

bool Announcement::isHeard() const
{
    const QQuickWindow *shownIn = window();
    return isComponentComplete() && shownIn && shownIn->isVisible() && parentItem() && parentItem()->isVisible();
}

} // namespace quillmark
