#pragma once

#include "App/Shared/Painted/DeviceArea.h"

#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include <optional>

class QPainter;

namespace quillmark {

/** How the progress rim is drawn; bounds is the island's rectangle. */
struct RimLook
{
    /** The passed share of the plan, 0 to 1; 0 draws the track alone. */
    double progress = 0;
    bool drifting = false;
    double cornerRadius = 20;
    std::optional<double> bottomInset;
    /** The visible width inside the island's edge. */
    double lineWidth = 1.5;

    bool operator==(const RimLook &) const = default;
};

/**
 * Draws the track and the progress along the island's rim, clipped by the island's filled,
 * anti-aliased outline: the stroke is twice lineWidth, centred on the outline, and only its
 * inner half stays. The clip is a DestinationIn pass over a layer of its own, in device pixels,
 * so whatever the painter already holds is left alone.
 */
void paintIslandRim(QPainter &painter, const QRectF &bounds, const RimLook &look);

/**
 * Whether the rim drawn at progress `drawn` looks different at `next`, for a rim at most
 * `rimLengthPx` device pixels long: the progress moved its end by half a device pixel or more, or
 * appeared or went. A two-hour session moves the end that far every few seconds, not every second.
 */
[[nodiscard]] bool rimProgressShowsChange(double drawn, double next, double rimLengthPx);

/**
 * paintIslandRim, keeping what stays the same from one second to the next: the stroked track and
 * the outline's mask, for one device area, corner radius, inset and line width. A paint then
 * strokes only the progress and applies the mask, and gives the same pixels as a fresh one.
 */
class IslandRimPicture
{
public:
    void paint(QPainter &painter, const QRectF &bounds, const RimLook &look);
    /** The image paint() draws over area for the rim in bounds, over the band of area the rim can
        reach: its offset() is where it starts in area's pixels, and the rest of area stays
        transparent. Valid until the next call. */
    [[nodiscard]] const QImage &picture(const DeviceArea &area, const QRectF &bounds, const RimLook &look);

private:
    /** What the kept images depend on. */
    struct Shape
    {
        DeviceArea area;
        QRectF bounds;
        double cornerRadius = 0;
        std::optional<double> bottomInset;
        double lineWidth = 0;

        bool operator==(const Shape &) const = default;
    };

    void prepare(const Shape &shape);

    std::optional<Shape> m_shape;
    // The part of the shape's area the images cover, and where it starts in the area's pixels.
    DeviceArea m_layerArea;
    QPoint m_offset;
    QPainterPath m_rim;
    double m_rimLength = 0;
    QImage m_track;       // the track's stroke, not yet clipped
    QImage m_mask;        // the filled outline
    QImage m_trackAlone;  // the track clipped: what no progress shows, made on first use
    QImage m_layer;       // each paint's work
};

} // namespace quillmark
