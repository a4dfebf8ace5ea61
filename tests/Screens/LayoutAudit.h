#pragma once

#include <QString>

#include <vector>

class QImage;
class QQuickWindow;

namespace quillmark::screens {

/** One thing a careful user would see wrong in a laid-out window, with the items it concerns. */
struct LayoutFault
{
    /** "overlap", "outside card", "outside window", "elided", "wrapped" or "zero size". */
    QString rule;
    /** The items, each named by its type, object name, text and the views it sits in. */
    QString items;

    [[nodiscard]] QString text() const { return rule + QStringLiteral(": ") + items; }
    bool operator==(const LayoutFault &) const = default;
};

/**
 * Walks the item tree of a shown, laid-out window and reports, among the items a user can see
 * (visible, not transparent, not scrolled or clipped away):
 * - "overlap": two texts of the same layer whose drawn text overlaps (a popup is a layer of its own);
 * - "outside card": an item that draws outside the nearest card it sits in (a filled or bordered
 *   rectangle, or a control's such background), beyond 1 px;
 * - "outside window": an item that draws outside the window, beyond 1 px;
 * - "elided": a text shown cut short;
 * - "wrapped": a label short enough for one line (under 200 px) broken over several;
 * - "zero size": a visible, enabled control or mouse area without width or height.
 * What a clipping item or a scroller (Flickable) hides is not drawn, so it counts for nothing.
 */
[[nodiscard]] std::vector<LayoutFault> auditLayout(QQuickWindow &window);

/**
 * Reports, as "seam", each shown, opaque rounded rectangle of the window across whose corners
 * `image` (the window grabbed at its device pixel ratio) shows a thin line of what lies behind:
 * Qt's software renderer draws a corner from a picture and the fill beside it by a rectangle, and
 * where the rectangle's corner falls between device pixels, the two can leave a pixel between.
 */
[[nodiscard]] std::vector<LayoutFault> auditSeams(QQuickWindow &window, const QImage &image);

/** Whether a text item showing exactly `text` is drawn where a user can see it (by the same rules
    as the audit: visible, not transparent, not scrolled or clipped away, inside the window). */
[[nodiscard]] bool showsText(QQuickWindow &window, const QString &text);

} // namespace quillmark::screens
