#include "App/Shared/Painted/DeviceArea.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace quillmark {

DeviceArea DeviceArea::of(const QPainter &painter, const QRectF &rect)
{
    return of(painter.deviceTransform(), painter.device() ? painter.device()->devicePixelRatioF() : 1.0,
              painter.renderHints(), rect);
}

DeviceArea DeviceArea::of(const QTransform &device, double devicePixelRatio, QPainter::RenderHints hints,
                          const QRectF &rect)
{
    DeviceArea area;
    area.devicePixelRatio = devicePixelRatio;
    const QRectF mapped = device.mapRect(rect);
    const QPoint topLeft(int(std::floor(mapped.left())), int(std::floor(mapped.top())));
    const QPoint bottomRight(int(std::ceil(mapped.right())), int(std::ceil(mapped.bottom())));
    area.pixels = QRect(topLeft, bottomRight - QPoint(1, 1));
    // The fraction of a pixel stays in the transform, so edges fall where they would have.
    area.transform = device * QTransform::fromTranslate(-topLeft.x(), -topLeft.y());
    area.hints = hints;
    return area;
}

QImage DeviceArea::newImage() const
{
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void DeviceArea::beginPainting(QPainter &imagePainter, QImage &image) const
{
    imagePainter.begin(&image);
    imagePainter.setRenderHints(hints);
    imagePainter.setWorldTransform(transform);
}

void DeviceArea::draw(QPainter &painter, const QImage &image) const
{
    painter.save();
    // Undo the device's own scaling, so the image lands on device pixels unscaled.
    painter.setWorldTransform(QTransform::fromScale(1 / devicePixelRatio, 1 / devicePixelRatio));
    painter.drawImage(pixels.topLeft() + image.offset(), image);
    painter.restore();
}

} // namespace quillmark
