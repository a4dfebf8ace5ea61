#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace quillmark {

/** What the square icon of one app, website or the idle state shows, and how it is drawn. */
namespace ActivityTargetIcon {

enum class Face { websiteImage, appIcon, symbol };

struct Look
{
    Face face = Face::symbol;
    /** For Face::symbol: "moon.zzz", "globe" or "app.dashed". */
    QString symbol;
    /** The image's inset on every side, as a share of the side length. */
    double insetRatio = 0;

    friend bool operator==(const Look &, const Look &) = default;
};

/**
 * The face, first that applies: a website's loaded image; an installed app's icon (only without a
 * website key and when not idle); else a symbol: "moon.zzz" when idle, "globe" with a website key
 * (still loading, or it has none), "app.dashed" otherwise. So a loaded website image shows even
 * when idle, and the app icon never shows for a website.
 */
[[nodiscard]] Look look(bool hasWebsiteKey, bool hasWebsiteImage, bool isIdle, bool hasAppIcon);

/** Draws the icon into the square centred in bounds: the background tile with rounded corners
    (radius 0.24 of the side), then `image` fitted and inset, or the symbol at 0.47 of the side. */
void paint(QPainter &painter, const QRectF &bounds, const Look &look, const QImage &image);

} // namespace ActivityTargetIcon
} // namespace quillmark
