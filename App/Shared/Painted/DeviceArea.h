#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QTransform>

namespace quillmark {

/**
 * The device pixels a painter would fill when drawing in a rectangle, so that a drawing can be
 * kept as an image and drawn again pixel for pixel: paint into newImage() through a painter from
 * beginPainting(), which draws exactly as the original painter would, then draw() it.
 *
 * This holds at any device pixel ratio and for a scaling painter: a PaintedItem's painter
 * is scaled by the window's ratio onto a device that reports 1, so an image of the item's logical
 * size would be blurred by that scale.
 */
struct DeviceArea
{
    /** Device pixels covered; an image of this size holds the drawing. */
    QRect pixels;
    /** Logical coordinates to the pixels of such an image. */
    QTransform transform;
    /** The device's pixel ratio, which the painter applies on top of its world transform. */
    double devicePixelRatio = 1;
    QPainter::RenderHints hints;

    bool operator==(const DeviceArea &) const = default;

    [[nodiscard]] static DeviceArea of(const QPainter &painter, const QRectF &rect);
    /** The area of rect under a painter with this device transform (world and device scaling),
        device pixel ratio and render hints, without painting. */
    [[nodiscard]] static DeviceArea of(const QTransform &deviceTransform, double devicePixelRatio,
                                       QPainter::RenderHints hints, const QRectF &rect);

    /** A transparent image of pixels' size. */
    [[nodiscard]] QImage newImage() const;
    /** Begins painting on image (one of newImage()'s size) in logical coordinates, with the
        original painter's render hints. */
    void beginPainting(QPainter &imagePainter, QImage &image) const;
    /** Draws an image painted for this area onto painter, one image pixel per device pixel; an
        image of part of the area says by its offset() where in the area it starts. */
    void draw(QPainter &painter, const QImage &image) const;
};

} // namespace quillmark
