#pragma once

#include "FocusKit/Focus/Segment.h"

#include <QList>
#include <QRectF>

class QPainter;

namespace quillmark {

/** The narrowest a segment is drawn, in points, so a short drift still shows. */
inline constexpr double timelineMinimumSegmentWidth = 4;

/**
 * Each segment's width over a strip `width` points wide: its share of the summed durations, at
 * least timelineMinimumSegmentWidth. They can add up to more than `width` (the strip clips the
 * tail). When the durations sum to zero or less, every width is 0.
 */
[[nodiscard]] QList<double> timelineSegmentWidths(const QList<focuskit::Segment> &segments, double width);

/**
 * A session's timeline as a bar with fully rounded ends: focused, drift and idle stretches side by
 * side from the left edge, over the background colour, clipped to the rounded outline.
 */
void paintTimelineStrip(QPainter &painter, const QRectF &bounds, const QList<focuskit::Segment> &segments);

} // namespace quillmark
