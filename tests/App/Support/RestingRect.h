#pragma once

#include "tests/App/Support/Waits.h"

#include <QQuickItem>
#include <QRectF>

namespace quillmark::testsupport {

/** Where `item` is on the screen once it came to rest: under load an animation can outlast any
    fixed wait, so a click goes where its target stopped. Needs Qt Quick. */
inline QRectF restingRect(QQuickItem *item)
{
    const auto onScreen = [item] { return QRectF(item->mapToGlobal(QPointF(0, 0)), item->size()); };
    QRectF last;
    (void)waitFor([&] {
        last = onScreen();
        return holdsFor([&] { return onScreen() == last; }, 150);
    });
    return last;
}

} // namespace quillmark::testsupport
