#include "tests/App/Support/KeyboardWalk.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace quillmark::testsupport {

QList<QQuickItem *> tabStops(QQuickWindow &window, const std::function<void(QQuickItem &)> &atEach, int limit)
{
    QList<QQuickItem *> stops;
    for (int i = 0; i < limit; ++i) {
        QTest::keyClick(&window, Qt::Key_Tab);
        QQuickItem *focus = window.activeFocusItem();
        if (!focus || (!stops.isEmpty() && focus == stops.first()))
            break;
        stops.append(focus);
        if (atEach)
            atEach(*focus);
    }
    return stops;
}

bool shownWhole(const QQuickItem &item)
{
    const QRectF rect = item.boundingRect();
    for (const QQuickItem *view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QRectF inView = item.mapRectToItem(view, rect);
        // a pixel of rounding either way
        if (inView.top() < -1 || inView.bottom() > view->height() + 1)
            return false;
    }
    return true;
}

QStringList fromFirst(const QStringList &round, const QString &first)
{
    const qsizetype at = round.indexOf(first);
    return at > 0 ? round.mid(at) + round.first(at) : round;
}

QString accessibleName(QQuickItem &item)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&item);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace quillmark::testsupport
