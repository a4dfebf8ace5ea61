#pragma once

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
 * inner half stays. The clip is a DestinationIn pass over a layer of its own, so whatever the
 * painter already holds is left alone.
 */
void paintIslandRim(QPainter &painter, const QRectF &bounds, const RimLook &look);

} // namespace quillmark
