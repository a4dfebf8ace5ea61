#pragma once

#include "App/Platform/NotchGeometry.h"
#include "App/Shell/Models/IslandState.h"

#include <QPointF>
#include <QRectF>

class QFont;
class QString;

namespace quillmark {

/**
 * Every size of the island, from the notch metrics and a few facts of the focus model. Pure,
 * in logical pixels and Qt's y-down global coordinates: the island hangs from the screen's top
 * edge, centred on its middle, with the notch (0 wide on Linux) between its two sides.
 *
 * Text widths come in measured (textWidth with the fonts the island draws), so the layout can
 * be tested with chosen widths.
 */
namespace IslandLayout {

/** Widths of the island left and right of the notch, and its outer horizontal padding. */
struct Sides
{
    double leading = 0;
    double trailing = 0;
    double outerPadding = 0;

    bool operator==(const Sides &) const = default;
};

/** The facts of the focus model and the island's state that the layout reads. */
struct State
{
    bool expanded = false;
    /** Height of the expanded content, from minExpandedHeight to the island state's maximum. */
    double expandedHeight = IslandState::maxIslandExpandedHeight;
    bool running = false;
    bool drifting = false;

    bool operator==(const State &) const = default;
};

/** Rounded-up widths of the texts the island shows, from textWidth. */
struct TextWidths
{
    /** "drift" in driftTagFont. */
    double driftTag = 0;
    /** The current clock text in clockFont. */
    double clock = 0;
    /** The widest clock the panel makes room for, "10:00:00", in clockFont. */
    double widestClock = 0;

    bool operator==(const TextWidths &) const = default;
};

/** The shortest expanded content; the tallest is IslandState::maxIslandExpandedHeight, and the
    panel frame makes room for that. */
constexpr double minExpandedHeight = 260;
/** The progress row under the strip while a session runs. */
constexpr double runningExtra = 1.5;
/** The expanded island's width around any notch that leaves room for two Pip sides; its
    content keeps this width around a wider notch. */
constexpr double expandedWidth = 480;
/** The expanded island's outer padding, and its content's inset from either side. */
constexpr double expandedPadding = 32;

/** The least room the expanded island leaves between its bottom and the end of the screen's
    available area. */
constexpr double bottomMargin = 8;

/** The tallest expanded content that keeps the island inside the screen's available area (a small
    or scaled screen has less than IslandState::maxIslandExpandedHeight); never below 0. The content
    scrolls within what it is given. */
[[nodiscard]] double expandedHeightLimit(const NotchGeometry::Metrics &metrics, bool running);

/** The radius of the island's bottom corners: rounder while expanded. */
[[nodiscard]] double cornerRadius(const State &state);

/** The size Pip is drawn at beside the notch: notchHeight − 10, at least 1. */
[[nodiscard]] double pipSize(const NotchGeometry::Metrics &metrics);
/** Pip's width plus the 20 px around it. */
[[nodiscard]] double pipSide(const NotchGeometry::Metrics &metrics);
/** Each side of the expanded island: 240, less half the notch, never narrower than pipSide. */
[[nodiscard]] double expandedSide(const NotchGeometry::Metrics &metrics);

/** The sides in a state. Collapsed without a notch the trailing side is at least an ear wide, so
    the body holds Pip with as much room on its right as on its left. */
[[nodiscard]] Sides sides(const NotchGeometry::Metrics &metrics, const State &state, const TextWidths &widths);
/** Expanded, the content's height is held to expandedHeightLimit. */
[[nodiscard]] double islandHeight(const NotchGeometry::Metrics &metrics, const State &state);
/** The island on the screen; its top is the screen's top edge. */
[[nodiscard]] QRectF islandRect(const NotchGeometry::Metrics &metrics, const Sides &sides, double height);
/** The window's frame: the union of the island's largest states, the same in every state. */
[[nodiscard]] QRectF panelFrame(const NotchGeometry::Metrics &metrics, const TextWidths &widths);
/** The island's rectangle inside the panel (panel's top-left origin). */
[[nodiscard]] QRectF hitRect(const NotchGeometry::Metrics &metrics, const State &state, const TextWidths &widths);

/** Where a measure on its way to `target` is drawn (logical pixels): the target once reached,
    before that the nearest whole device pixel at ratio. A step of the island smaller than a
    device pixel would still repaint all of it, and send all of it to the X server. */
[[nodiscard]] double animationStep(double value, double target, double ratio);

/** Half-open containment: left and top edges inside, right and bottom edges outside; an empty
    rectangle contains nothing. (QRectF::contains counts the far edges in.) */
[[nodiscard]] bool contains(const QRectF &rect, QPointF point);

/** The width of text drawn in font, rounded up to a whole pixel. */
[[nodiscard]] double textWidth(const QString &text, const QFont &font);
/** The fonts the island draws and measures its drift tag (10.5 px semibold) and clock (13 px
    bold, tabular digits) in. Need a QGuiApplication. */
[[nodiscard]] const QFont &driftTagFont();
[[nodiscard]] const QFont &clockFont();
/** The widths of "drift", of clockText and of the widest clock, in those fonts. Main thread only. */
[[nodiscard]] TextWidths measure(const QString &clockText);

} // namespace IslandLayout

} // namespace quillmark
