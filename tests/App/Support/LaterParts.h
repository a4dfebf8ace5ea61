#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace quillmark::testsupport {

/** Whether every part the window makes after its first frame (a LaterLoader, marked by its
    madeAfterFirstFrame property) is made, but for those hidden, which wait until they show.
    Header only: the screens program uses it too. */
inline bool laterPartsMade(const QQuickWindow &window)
{
    const QList<QObject *> objects = window.contentItem()->findChildren<QObject *>();
    return std::none_of(objects.cbegin(), objects.cend(), [](const QObject *object) {
        return object->property("madeAfterFirstFrame").toBool() && object->property("visible").toBool()
               && !object->property("item").value<QObject *>();
    });
}

} // namespace quillmark::testsupport
