#pragma once

#include "FocusKit/Records/RunKind.h"

#include <QColor>
#include <QString>

#include <array>

namespace quillmark {

/** The fixed dark interface colours, opaque sRGB. Interface colours only: never stored. Names that
    share a value are separate constants, so a role can change without touching the others. */
namespace Palette {
inline constexpr QColor green{76, 214, 118};           // #4CD676
inline constexpr QColor greenDeep{59, 149, 85};        // #3B9555
inline constexpr QColor accent = green;
inline constexpr QColor onAccent{17, 24, 39};          // #111827
inline constexpr QColor greenInk{11, 31, 18};          // #0B1F12, text on a green fill
inline constexpr QColor focused = green;
inline constexpr QColor drift{224, 85, 74};            // #E0554A
inline constexpr QColor driftText{240, 138, 130};      // #F08A82
inline constexpr QColor errorTextOnLight{180, 35, 24}; // #B42318
inline constexpr QColor idle{91, 98, 114};             // #5B6272
inline constexpr QColor overtime{217, 165, 75};        // #D9A54B
inline constexpr QColor islandFill{0, 0, 0};
inline constexpr QColor background{15, 17, 23};        // #0F1117
inline constexpr QColor surface{23, 26, 34};           // #171A22
inline constexpr QColor stroke{38, 42, 53};            // #262A35
inline constexpr QColor textPrimary{243, 244, 246};    // #F3F4F6
inline constexpr QColor textSecondary{156, 163, 175};  // #9CA3AF
inline constexpr QColor textTertiary{91, 98, 114};     // #5B6272
inline constexpr QColor wallTodayTop = green;
inline constexpr QColor wallTodayLeft = greenDeep;
inline constexpr QColor wallTodayRight{255, 255, 255};
inline constexpr QColor wallEarlierTop{58, 107, 71};   // #3A6B47
inline constexpr QColor wallEarlierLeft{46, 79, 56};   // #2E4F38
inline constexpr QColor wallEarlierRight{59, 66, 80};  // #3B4250
inline constexpr QColor cargoGold{233, 190, 103};      // #E9BE67, the lit cargo windows and the day's coins
inline constexpr QColor cargoGround{18, 28, 29};       // #121C1D, the daily cargo panel
// Keyboard focus: the ring between two halo lines, so one of them stands out on dark and light
// windows and on a green fill.
inline constexpr QColor focusRing = green;
inline constexpr QColor focusHalo = background;
} // namespace Palette

/** The eight colours a goal can take, as the hex text goals store, in the order they are offered. */
inline constexpr std::array<const char *, 8> goalPalette{
    "#4CD676", "#3B9EF5", "#A855F7", "#F59E0B", "#E0554A", "#EC4899", "#14B8A6", "#94A3B8",
};

/** What a person calls a goal colour of goalPalette ("Green" for "#4CD676", any case); the text
    itself for any other colour. */
[[nodiscard]] QString goalColorName(const QString &hex);

/** A goal's stored colour text: an optional "#" and exactly six hex digits (one leading "+", or a
    "-" before zeros only, is read as integer parsing reads it). Anything else gives Palette::green. */
[[nodiscard]] QColor colorFromHex(const QString &text);

/** The fixed colour of a category name ("dev", "design", ...), ignoring case but not blanks;
    unknown names, "other" included, share one slate colour. */
[[nodiscard]] QColor categoryColor(const QString &name);

/** The fill of a timeline segment of that kind: focused green, drift red, idle grey. */
[[nodiscard]] QColor runKindColor(focuskit::RunKind kind);

/** The colour of a label drawn on a timeline segment: dark ink on focused green, white otherwise. */
[[nodiscard]] QColor inkColor(focuskit::RunKind kind);

/** The WCAG contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white). */
[[nodiscard]] double contrastRatio(const QColor &a, const QColor &b);

/** The colour of an error line on `background`: the light red of the dark windows on a dark
    background, a deep red on a light one; either reads at 4.5:1 or better. */
[[nodiscard]] QColor errorTextOn(const QColor &background);

/** A switch's track while off on a window of colour `background`: a mid grey, lighter on a dark
    window. It stands out from a light or dark window at 3:1 or better, as the deep green of an
    on switch does, and shows its white knob. */
[[nodiscard]] QColor switchOffColor(const QColor &background);

} // namespace quillmark
