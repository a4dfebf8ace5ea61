#pragma once

#include <QRectF>

#include <optional>

class QScreen;

namespace quillmark {

/**
 * Measures the strip at the top of a screen that the island hangs from: a camera notch where
 * the screen reports one, else the top panel strip. All lengths are logical pixels, in Qt's
 * global coordinates (origin top left, y downwards).
 */
namespace NotchGeometry {

/** What the island needs to know of a screen. Linux reports no notch: topInset stays 0. */
struct ScreenReading
{
    QRectF frame;
    QRectF availableGeometry;
    /** The top safe-area inset; above 0 only on a screen with a notch. */
    double topInset = 0;
    /** Widths of the usable areas left and right of a notch; none when the screen names none. */
    std::optional<double> auxiliaryTopLeftWidth;
    std::optional<double> auxiliaryTopRightWidth;
    /** The least height of the strip: a top panel is never thinner than this. */
    double statusBarThickness = 24;

    bool operator==(const ScreenReading &) const = default;
};

struct Metrics
{
    /** Width of the notch; none without a notch or when nothing of the frame is left for it. */
    std::optional<double> notchWidth;
    double notchHeight = 0;
    QRectF screenFrame;
    /** Where windows may go: the frame less the desktop's panels (the frame when none is known). */
    QRectF availableArea;

    bool operator==(const Metrics &) const = default;
};

/** Pure: the metrics of a reading. A NaN inset counts as no notch. */
[[nodiscard]] Metrics metrics(const ScreenReading &reading);

/** Reads a real screen (frame and available geometry; no inset on Linux). */
[[nodiscard]] ScreenReading readScreen(const QScreen &screen);

} // namespace NotchGeometry

} // namespace quillmark
