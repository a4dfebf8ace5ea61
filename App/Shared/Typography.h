#pragma once

#include <QFont>

namespace quillmark {

/**
 * The fonts of the interface, built once per process (a QGuiApplication must exist).
 * Sizes are logical pixels; QFont takes whole pixels, so the half sizes (12.5, 11.5, 10.5) round up.
 * Qt 6.4 cannot switch on tabular figures, so the number fonts use a family whose digits all have
 * the same advance (tabularDigitsFamily()), and changing figures do not shift.
 */
namespace Typography {
[[nodiscard]] const QFont &title();         // 17 px bold: window and panel titles
[[nodiscard]] const QFont &headline();      // 14 px semibold: section headings, row titles
[[nodiscard]] const QFont &body();          // 12.5 px: body and field text
[[nodiscard]] const QFont &callout();       // 11.5 px: secondary lines
[[nodiscard]] const QFont &caption();       // 10.5 px: captions, hints, small labels
[[nodiscard]] const QFont &eyebrow();       // 9 px bold: small upper-case labels above values
[[nodiscard]] const QFont &displayNumber(); // 34 px bold, tabular digits: large dashboard figures
[[nodiscard]] const QFont &statNumber();    // 20 px semibold, tabular digits: stat tiles
[[nodiscard]] const QFont &metricNumber();  // 13 px semibold, tabular digits: inline figures

// The settings window's text styles, all regular weight (views make them bold where they say so).
[[nodiscard]] const QFont &largeTitleStyle(); // 26 px: a pane's title
[[nodiscard]] const QFont &title2Style();     // 17 px: the sidebar's heading
[[nodiscard]] const QFont &bodyStyle();       // 13 px: row titles
[[nodiscard]] const QFont &calloutStyle();    // 12 px: a pane's subtitle
[[nodiscard]] const QFont &captionStyle();    // 10 px: subtitles, notes, group titles

/** font at another weight (QML cannot set one property of a font it binds whole). */
[[nodiscard]] QFont withWeight(const QFont &font, QFont::Weight weight);

/** The interface font's family when its digits are tabular, else the first installed family of a
    short list whose digits are (DejaVu Sans, Liberation Sans, then a monospaced one). */
[[nodiscard]] QString tabularDigitsFamily();

/** Whether the ten ASCII digits of font all have the same advance. */
[[nodiscard]] bool hasTabularDigits(const QFont &font);
} // namespace Typography

} // namespace quillmark
