#pragma once

#include <QFont>

namespace quillmark {

/**
 * The one type scale of the interface, built once per process (a QGuiApplication must exist).
 * Sizes are logical pixels; QFont takes whole pixels, so the half sizes (12.5, 11.5, 10.5) round up.
 * Views take a whole font from here, or its pixelSize and family when they set a weight of their own.
 * Qt 6.4 cannot switch on tabular figures, so the number fonts use a family whose digits all have
 * the same advance (tabularDigitsFamily()), and changing figures do not shift.
 */
namespace Typography {
// Headings, largest first.
[[nodiscard]] const QFont &largeTitle();  // 26 px bold: a settings pane's title
[[nodiscard]] const QFont &heroTitle();   // 24 px semibold: an onboarding step's title
[[nodiscard]] const QFont &windowTitle(); // 23 px semibold: the insights window's title
[[nodiscard]] const QFont &reportTitle(); // 22 px semibold: a session report's title
[[nodiscard]] const QFont &panelTitle();  // 20 px semibold: a compact panel's title
[[nodiscard]] const QFont &title();       // 17 px bold: window and panel titles
[[nodiscard]] const QFont &dialogTitle(); // 15 px semibold: a dialog's title
[[nodiscard]] const QFont &headline();    // 14 px semibold: section headings, row titles

// Running text, largest first.
[[nodiscard]] const QFont &body();     // 12.5 px: body and field text
[[nodiscard]] const QFont &callout();  // 11.5 px: secondary lines
[[nodiscard]] const QFont &caption();  // 10.5 px: captions, hints, small labels
[[nodiscard]] const QFont &footnote(); // 10 px: notes under a row, dates, units
[[nodiscard]] const QFont &eyebrow();  // 9 px bold: small upper-case labels above values

// Figures, largest first; all with tabular digits except the cargo coins.
[[nodiscard]] const QFont &displayNumber(); // 34 px bold: large dashboard figures
[[nodiscard]] const QFont &largeNumber();   // 30 px semibold: the compact dashboard's focused time
[[nodiscard]] const QFont &ringNumber();    // 23 px semibold: the figure inside a ring
[[nodiscard]] const QFont &figureNumber();  // 22 px medium: the compact dashboard's figures
[[nodiscard]] const QFont &statNumber();    // 20 px semibold: stat tiles
[[nodiscard]] const QFont &metricNumber();  // 13 px semibold: inline figures
[[nodiscard]] const QFont &coins();         // 27 px semibold, interface digits: the day's coins
[[nodiscard]] const QFont &coinsNarrow();   // 22 px semibold: the same in the narrow cargo layout

/** font at another weight (QML cannot set one property of a font it binds whole). */
[[nodiscard]] QFont withWeight(const QFont &font, QFont::Weight weight);

/** The interface font's family when its digits are tabular, else the first installed family of a
    short list whose digits are (DejaVu Sans, Liberation Sans, then a monospaced one). */
[[nodiscard]] QString tabularDigitsFamily();

/** Whether the ten ASCII digits of font all have the same advance. */
[[nodiscard]] bool hasTabularDigits(const QFont &font);
} // namespace Typography

} // namespace quillmark
