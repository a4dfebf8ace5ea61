#include "App/Island/IslandRim.h"

#include "App/Island/IslandShape.h"
#include "App/Shared/Theme/Palette.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// Keeps what the painter drew where the mask covers, in the layer's own pixels.
void clipTo(QPainter &layer, const QImage &mask)
{
    layer.resetTransform();
    layer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    layer.drawImage(QPoint(0, 0), mask);
}

} // namespace

void paintIslandRim(QPainter &painter, const QRectF &bounds, const RimLook &look)
{
    IslandRimPicture().paint(painter, bounds, look);
}

bool rimProgressShowsChange(double drawn, double next, double rimLengthPx)
{
    const double from = std::clamp(drawn, 0.0, 1.0);
    const double to = std::clamp(next, 0.0, 1.0);
    if ((from > 0) != (to > 0))
        return true;
    // the end reached: the last half pixel is still drawn
    if ((from >= 1) != (to >= 1))
        return true;
    return std::abs(to - from) * rimLengthPx >= 0.5;
}

void IslandRimPicture::prepare(const Shape &shape)
{
    m_shape = shape;
    m_rim = IslandShape::rim(shape.bounds, shape.cornerRadius, IslandShape::ear, shape.bottomInset);
    m_rimLength = m_rim.length();

    // The pens reach half their width beyond the path, and antialiasing a pixel further: the
    // images cover that band of the area alone (the collapsed island's rim, its lower edge), so
    // that neither each paint nor the frames beneath it touch the rest.
    const double reach = shape.lineWidth;
    const QRect whole(QPoint(0, 0), shape.area.pixels.size());
    const QRect band = shape.area.transform.mapRect(m_rim.boundingRect().adjusted(-reach, -reach, reach, reach))
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1)
                       & whole;
    DeviceArea layerArea = shape.area;
    layerArea.pixels = QRect(shape.area.pixels.topLeft() + band.topLeft(), band.size());
    layerArea.transform = shape.area.transform * QTransform::fromTranslate(-band.left(), -band.top());
    m_offset = band.topLeft();

    m_track = layerArea.newImage();
    QPainter track;
    layerArea.beginPainting(track, m_track);
    track.setRenderHint(QPainter::Antialiasing);
    track.strokePath(m_rim, rimPen(Palette::stroke, 2 * shape.lineWidth));
    track.end();

    // A filled path only composes where it covers, so the mask is an image over the whole layer.
    m_mask = layerArea.newImage();
    QPainter mask;
    layerArea.beginPainting(mask, m_mask);
    mask.setRenderHint(QPainter::Antialiasing);
    mask.fillPath(IslandShape::outline(shape.bounds, shape.cornerRadius, IslandShape::ear), Qt::black);
    mask.end();

    m_layerArea = layerArea;
    // Made when first shown: while the island animates, each frame has a shape of its own.
    m_trackAlone = QImage();
    m_layer = QImage(m_track.size(), m_track.format());
    m_layer.setOffset(m_offset);
}

void IslandRimPicture::paint(QPainter &painter, const QRectF &bounds, const RimLook &look)
{
    if (bounds.isEmpty())
        return;
    const DeviceArea area = DeviceArea::of(painter, bounds);
    area.draw(painter, picture(area, bounds, look));
}

const QImage &IslandRimPicture::picture(const DeviceArea &area, const QRectF &bounds, const RimLook &look)
{
    const Shape shape{area, bounds, look.cornerRadius, look.bottomInset, look.lineWidth};
    if (shape != m_shape)
        prepare(shape);

    const double progress = std::clamp(look.progress, 0.0, 1.0);
    if (!(progress > 0)) {
        if (m_trackAlone.isNull()) {
            m_trackAlone = m_track.copy();
            QPainter trackAlone(&m_trackAlone);
            clipTo(trackAlone, m_mask);
            trackAlone.end();
            m_trackAlone.setOffset(m_offset);
        }
        return m_trackAlone;
    }
    std::memcpy(m_layer.bits(), m_track.constBits(), size_t(m_track.sizeInBytes()));
    QPainter layer;
    m_layerArea.beginPainting(layer, m_layer);
    layer.setRenderHint(QPainter::Antialiasing);
    const QPen bar = rimPen(look.drifting ? Palette::drift : Palette::accent, 2 * look.lineWidth);
    layer.strokePath(m_rim, trimmedPen(bar, m_rimLength, progress));
    clipTo(layer, m_mask);
    return m_layer;
}

} // namespace quillmark
