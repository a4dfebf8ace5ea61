#pragma once

#include <QList>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace quillmark::testsupport {

/** The visible items of that object name in the window's tree of visual children, in tree order.
    Delegates of views and repeaters have no QObject parent, so findChildren misses them. */
inline QList<QQuickItem *> visibleItems(QQuickWindow &window, const char *name)
{
    QList<QQuickItem *> found;
    const std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        if (item->objectName() == QLatin1String(name))
            found << item;
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(window.contentItem());
    return found;
}

} // namespace quillmark::testsupport
