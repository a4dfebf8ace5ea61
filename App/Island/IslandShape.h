#pragma once

#include <QPainterPath>
#include <QRectF>

#include <optional>

namespace quillmark {

/**
 * The island's outline and the path its progress rim runs along, in the y-down coordinates of
 * the rectangle they fill. Each bottom corner and each top ear is one quadratic curve.
 */
namespace IslandShape {

/** The ear every island outline uses. */
constexpr double ear = 12;

/** The bottom corners' radius: cornerRadius, at most half the rectangle's height and half the
    body's width (the rectangle less an ear on each side), so the outline never crosses itself. */
[[nodiscard]] double cornerRadius(const QRectF &rect, double cornerRadius, double ear);

/**
 * The closed outline: a body with rounded bottom corners, inset by ear from both sides, whose
 * two top corners flare out into concave ears reaching ear down from the full-width top edge.
 */
[[nodiscard]] QPainterPath outline(const QRectF &rect, double cornerRadius, double ear);

/**
 * The open path on the outline below the ears, left to right. Without bottomInset it runs down
 * the left side, along the bottom and up the right side; with one, it covers the bottom only,
 * from max(ear, bottomInset) in from each side (on the corner curve when that point lies on it).
 */
[[nodiscard]] QPainterPath rim(const QRectF &rect, double cornerRadius, double ear,
                               std::optional<double> bottomInset = std::nullopt);

} // namespace IslandShape

} // namespace quillmark
