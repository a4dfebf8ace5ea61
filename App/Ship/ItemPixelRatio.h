#pragma once

#include <QPainter>
#include <QPaintDevice>
#include <QQuickItem>
#include <QQuickWindow>

namespace quillmark {

/** The device pixel ratio an item's paint() draws at. The scene graph hands paint() a painter
    already scaled by the window's ratio onto a device that reports 1, so the window says. */
inline double itemPixelRatio(const QQuickItem &item, QPainter &painter)
{
    if (const QQuickWindow *window = item.window())
        return window->effectiveDevicePixelRatio();
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

} // namespace quillmark
