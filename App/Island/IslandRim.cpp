#include "App/Island/IslandRim.h"

#include "App/Island/IslandShape.h"
#include "App/Shared/Palette.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quillmark {

namespace {

QPen rimPen(const QColor &colour, double width)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    return pen;
}

// The first `share` of the path's length, as one dash of a pattern longer than the path.
QPen trimmedPen(const QPen &pen, double pathLength, double share)
{
    QPen trimmed = pen;
    const double width = pen.widthF();
    trimmed.setDashPattern({pathLength * share / width, (pathLength + width) / width});
    return trimmed;
}

} // namespace

void paintIslandRim(QPainter &painter, const QRectF &bounds, const RimLook &look)
{
    if (bounds.isEmpty())
        return;
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QImage layer(QSize(int(std::ceil(bounds.width() * ratio)), int(std::ceil(bounds.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);

    const QRectF local(QPointF(0, 0), bounds.size());
    const QPainterPath rim = IslandShape::rim(local, look.cornerRadius, IslandShape::ear, look.bottomInset);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        layerPainter.setBrush(Qt::NoBrush);
        const QPen track = rimPen(Palette::stroke, 2 * look.lineWidth);
        layerPainter.strokePath(rim, track);
        const double progress = std::clamp(look.progress, 0.0, 1.0);
        if (progress > 0) {
            const QPen bar = rimPen(look.drifting ? Palette::drift : Palette::accent, 2 * look.lineWidth);
            layerPainter.strokePath(rim, trimmedPen(bar, rim.length(), progress));
        }
        // A filled path only composes where it covers, so the mask is an image over the whole layer.
        QImage mask(layer.size(), QImage::Format_ARGB32_Premultiplied);
        mask.setDevicePixelRatio(ratio);
        mask.fill(Qt::transparent);
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.fillPath(IslandShape::outline(local, look.cornerRadius, IslandShape::ear), Qt::black);
        maskPainter.end();
        layerPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        layerPainter.drawImage(QPointF(0, 0), mask);
    }
    painter.drawImage(bounds.topLeft(), layer);
}

} // namespace quillmark
