#include "App/Shared/Accessibility/QtAccessibility.h"

#include "App/Shared/Accessibility/Accessibility.h"

#include <QAccessible>
#include <QQuickItem>
#include <QString>

namespace quillmark::QtAccessibility {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

bool tellsDisabledItems()
{
    return true;
}

void announce(QQuickItem &item, const QString &sentence)
{
    if (sentence.isEmpty())
        return;
    QAccessibleAnnouncementEvent event(&item, sentence);
    QAccessible::updateAccessibility(&event);
}

#else

bool tellsDisabledItems()
{
    return false;
}

void announce(QQuickItem &item, const QString &sentence)
{
    // hidden before it is renamed, so that a screen reader reads the new name as it shows
    item.setVisible(false);
    if (QObject *facts = Accessibility::qtFactsOf(item, true))
        facts->setProperty("name", sentence);
    item.setVisible(!sentence.isEmpty());
}

#endif

} // namespace quillmark::QtAccessibility
