#pragma once

#include <QColor>
#include <QRectF>

#include <optional>

class QPainter;

namespace quillmark {

/** One layer of a capsule bar: a capsule from the leading edge over `fraction` of the width
    (clamped to 0..1; not a number counts as 0). */
struct CapsuleBarFill {
    double fraction = 0;
    QColor color;

    bool operator==(const CapsuleBarFill &) const = default;
};

/** A thin upright mark at the trailing end of the bar, as tall as the painted bounds. */
struct CapsuleBarMark {
    double widthPx = 1.5;
    QColor color;

    bool operator==(const CapsuleBarMark &) const = default;
};

/** What a capsule bar shows, back to front: the track, the first fill, the second, the mark. */
struct CapsuleBar {
    QColor track;
    std::optional<CapsuleBarFill> first;
    std::optional<CapsuleBarFill> second;
    std::optional<CapsuleBarMark> mark;
    /** The bar's height, centred in the bounds; 0 or more than the bounds' height takes all of it. */
    double barHeightPx = 0;

    bool operator==(const CapsuleBar &) const = default;
};

/**
 * Paints a progress bar with fully rounded ends inside bounds. Fills are capsules of their own
 * width, clipped to the track's outline, so a short fill keeps the track's rounded start. The mark
 * stands at the smaller of 0.999 × width and width − its own width, and may reach above and below
 * the bar (up to the bounds).
 */
void paintCapsuleBar(QPainter &painter, const QRectF &bounds, const CapsuleBar &bar);

} // namespace quillmark
