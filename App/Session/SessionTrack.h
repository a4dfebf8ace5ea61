#pragma once

#include "FocusKit/Focus/Segment.h"

#include <QRectF>

#include <span>

class QPainter;

namespace quillmark {

/** The corner radius of the report's timeline track, in points. */
inline constexpr double sessionTrackCornerRadius = 9;

/**
 * The report's timeline track: a rounded rectangle in the window background and, clipped to it,
 * one bar per segment in its kind's colour, side by side from the left edge, each as wide as
 * SessionTimeline::barWidths gives. Icons and labels are not drawn here.
 */
void paintSessionTrack(QPainter &painter, const QRectF &bounds, std::span<const focuskit::Segment> segments);

} // namespace quillmark
