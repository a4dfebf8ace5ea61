#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace quillmark {

/**
 * Where a window goes on a screen that may be smaller than the window (a small display, or a large
 * one at 150 or 200 %): its content keeps its size where that fits and is cut to the screen's
 * available area where it does not, so the page scrolls inside instead of leaving the screen. Pure,
 * in logical pixels.
 */
namespace WindowFit {

/** The room a window manager's frame takes around the content: a title bar and thin borders. An
    allowance, as the frame is known only once the window is shown. */
inline constexpr QMargins frameAllowance{8, 40, 8, 8};

/** The content size: `wanted`, each side at most what `available` leaves inside the frame's
    allowance, and at least 1. */
[[nodiscard]] QSize fittedSize(QSize wanted, const QRect &available);

/** The content's geometry for `size`: centred in what `available` leaves inside the allowance. */
[[nodiscard]] QRect placed(QSize size, const QRect &available);

} // namespace WindowFit

} // namespace quillmark
