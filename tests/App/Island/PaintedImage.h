#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QSizeF>

#include <cmath>
#include <functional>
#include <ostream>

namespace quillmark::testsupport {

/** A transparent ARGB image of a logical size at a device pixel ratio, painted by paint. */
inline QImage paintedImage(QSizeF size, double ratio, const std::function<void(QPainter &)> &paint)
{
    QImage image(QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    return image;
}

/**
 * Painted as a QQuickPaintedItem paints at a window's ratio: onto an image of ratio 1 of the
 * item's whole device pixels, the painter scaled by those pixels over the logical size. The image
 * says the ratio afterwards, so colourAt takes logical points.
 */
inline QImage itemPaintedImage(QSizeF size, double ratio, const std::function<void(QPainter &)> &paint)
{
    QImage image(QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(image.width() / size.width(), image.height() / size.height());
        paint(painter);
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

/** The colour at a logical point of an image painted at any ratio. */
inline QColor colourAt(const QImage &image, QPointF point)
{
    const double ratio = image.devicePixelRatio();
    return image.pixelColor(int(point.x() * ratio), int(point.y() * ratio));
}

} // namespace quillmark::testsupport

inline void PrintTo(const QColor &colour, std::ostream *os)
{
    *os << colour.name(QColor::HexArgb).toStdString();
}
