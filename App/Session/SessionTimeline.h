#pragma once

#include "FocusKit/Focus/Segment.h"

#include <QList>
#include <QString>
#include <QTimeZone>

#include <span>

namespace quillmark {

/** The rules of the report's timeline card: the axis ticks and the bars of the track. */
namespace SessionTimeline {

/** One clock time of the axis, at `fraction` (0 to 1) of its width. */
struct Tick {
    double fraction = 0;
    QString label;

    bool operator==(const Tick &) const = default;
};

/** What a bar shows besides its colour, by its width. */
enum class BarContent { colourOnly, icon, iconAndLabel };

/** A segment's seconds as the report counts them: end minus start, 0 when negative or not a number. */
[[nodiscard]] double countedSeconds(const focuskit::Segment &segment);

/**
 * Five ticks at 0, ¼, ½, ¾ and 1 of [start, end], labelled "HH:mm:ss" under a 300 s span and
 * "HH:mm" from 300 s; none when end is not after start.
 */
[[nodiscard]] QList<Tick> ticks(double start, double end, const QTimeZone &zone = QTimeZone::systemTimeZone());

/** Where a tick's label starts: the first starts at its point, the last ends there, the others
    are centred on it. */
[[nodiscard]] double tickLabelX(qsizetype index, qsizetype count, double fraction, double axisWidth, double labelWidth);

/** Each segment's share of `width` by its counted seconds; all 0 when they add up to nothing. */
[[nodiscard]] QList<double> barWidths(std::span<const focuskit::Segment> segments, double width);

/** Colour only under 28 pt, the icon up to 92 pt, the icon and the label above. */
[[nodiscard]] BarContent barContent(double width);

/** The label inside a bar: the segment's display label, else "away" (idle) or "Unknown". */
[[nodiscard]] QString barLabel(const focuskit::Segment &segment);

/** A bar's tooltip and accessible name: "Editor · 3m 07s", "Away from the keyboard · 1m 00s". */
[[nodiscard]] QString barHoverText(const focuskit::Segment &segment);

} // namespace SessionTimeline
} // namespace quillmark
