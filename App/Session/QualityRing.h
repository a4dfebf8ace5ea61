#pragma once

#include <QRectF>

class QPainter;

namespace quillmark {

/** The ring's stroke and the room left around its circle inside the bounds, in points. */
inline constexpr double qualityRingLineWidth = 5;
inline constexpr double qualityRingPadding = 3;

/**
 * The report's focus-quality ring: a full circle in the track colour and over it, from the top and
 * clockwise, a focus-green arc with round caps over `fraction` of the turn (clamped to 0..1; not a
 * number draws no arc). The circle is the bounds' largest centred square, inset by the padding.
 */
void paintQualityRing(QPainter &painter, const QRectF &bounds, double fraction);

} // namespace quillmark
