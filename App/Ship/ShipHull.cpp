#include "App/Ship/ShipHull.h"

#include "App/Shared/Theme/Palette.h"
#include "App/Ship/ShipDrawing.h"
#include "App/Ship/ShipPalette.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QPainter>

#include <array>

namespace quillmark {

using namespace ShipDrawing;

namespace {

void paintStars(QPainter &painter, const ShipPalette &palette)
{
    struct Star { double x, y, opacity; };
    static constexpr std::array<Star, 10> stars{{
        {32, 14, 0.5}, {58, 30, 0.3}, {84, 9, 0.4}, {110, 24, 0.25}, {268, 12, 0.45},
        {296, 30, 0.3}, {322, 8, 0.35}, {352, 26, 0.5}, {378, 12, 0.3}, {18, 42, 0.25},
    }};
    for (const Star &star : stars)
        painter.fillRect(QRectF(star.x, star.y, 1.4, 1.4), withOpacity(palette.foam, star.opacity));
}

void paintSea(QPainter &painter, const ShipPalette &palette)
{
    static const QPainterPath wave = waveLine(-90, 134, 52, 12, 131.5, 135.125);
    static const QPainterPath waveBody = closedToBottom(wave, 504, -90);
    painter.fillRect(QRectF(0, 130, 400, 162), palette.sea);
    painter.fillRect(QRectF(0, 130, 400, 1), withOpacity(palette.seaLight, 0.55));
    painter.fillPath(waveBody, palette.sea);
    painter.strokePath(wave, stroke(withOpacity(palette.seaLight, 0.6), 1, Qt::RoundCap));
}

void paintHull(QPainter &painter, const ShipPalette &palette)
{
    painter.fillPath(hullOutline(), palette.hull);

    painter.save();
    painter.setClipPath(hullOutline());
    static const QPainterPath seams = repeated(7, [](int k) { return deckLine(13 + 4.5 * k); });
    static const QPainterPath highlights = repeated(2, [](int k) { return deckLine(17 + 14 * k); });
    painter.strokePath(seams, stroke(withOpacity(palette.hullShade, 0.4), 0.7));
    painter.strokePath(highlights, stroke(withOpacity(palette.plank, 0.45), 1.6));
    painter.strokePath(deckLine(8), stroke(palette.hullDeck, 3));
    painter.strokePath(deckLine(9.6), stroke(withOpacity(palette.hullShade, 0.5), 0.7));
    painter.strokePath(deckLine(23), stroke(withOpacity(palette.hullDeck, 0.8), 2.2));
    // inside the hull's clip, so the shade darkens the hull below the waterline and never the sea
    painter.fillRect(QRectF(0, 134, 400, 30), withOpacity(palette.hullShade, 0.75));
    painter.restore();

    const QPainterPath bowsprit = line({362, 88}, {399, 64});
    painter.strokePath(bowsprit, stroke(palette.rail, 4, Qt::RoundCap));
    painter.strokePath(bowsprit, stroke(withOpacity(palette.plank, 0.7), 1.2, Qt::RoundCap));
    painter.strokePath(line({397, 66}, {383, 92}), stroke(withOpacity(palette.rail, 0.5), 0.8));
}

void paintPortholes(QPainter &painter, const ShipPalette &palette)
{
    static const QPainterPath portholes =
        repeated(7, [](int k) { return roundedRectangle(QRectF(122 + 29 * k, 104, 12, 11), 1); });
    // each sill one point in from the porthole's sides, its top 1.6 above the porthole's bottom
    static const QPainterPath sills = repeated(7, [](int k) { return rectangle(QRectF(123 + 29 * k, 113.4, 10, 1)); });
    painter.fillPath(portholes, palette.porthole);
    painter.strokePath(portholes, stroke(palette.hullDeck, 1.5));
    painter.fillPath(sills, withOpacity(palette.plank, 0.4));
}

void paintName(QPainter &painter, const ShipPalette &palette)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(7);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(palette.name);
    const QPointF centre(336, 128);
    painter.drawText(QRectF(centre - QPointF(50, 10), QSizeF(100, 20)), Qt::AlignCenter,
                     QCoreApplication::translate("ShipHull", "QUILLMARK"));
}

void paintDeckHouse(QPainter &painter, const ShipPalette &palette)
{
    static const QPainterPath house = polygon({{48, 64}, {96, 64}, {100, 100}, {44, 100}});
    static const QPainterPath boards = repeated(6, [](int k) { return rectangle(QRectF(42, 69 + 5.5 * k, 60, 0.7)); });
    painter.fillPath(house, palette.house);
    painter.save();
    painter.setClipPath(house);
    painter.fillPath(boards, withOpacity(palette.hullShade, 0.4));
    painter.restore();
    painter.fillRect(QRectF(44, 60, 56, 5), palette.houseLight);

    // two windows with a bar down and across the middle of each
    static const QPainterPath windows = repeated(2, [](int k) { return rectangle(QRectF(55 + 21 * k, 74, 17, 13)); });
    static const QPainterPath uprights = repeated(2, [](int k) { return rectangle(QRectF(63.05 + 21 * k, 74, 0.9, 13)); });
    static const QPainterPath crossBars = repeated(2, [](int k) { return rectangle(QRectF(55 + 21 * k, 80.15, 17, 0.7)); });
    painter.fillPath(windows, palette.porthole);
    painter.strokePath(windows, stroke(palette.rail, 1.2));
    painter.fillPath(uprights, palette.rail);
    painter.fillPath(crossBars, withOpacity(palette.rail, 0.85));

    static const QPainterPath posts = repeated(8, [](int k) { return rectangle(QRectF(47 + 6.4 * k, 52, 1.7, 8)); });
    painter.fillPath(posts, palette.rail);
    painter.fillRect(QRectF(44, 50, 56, 2.2), palette.rail);
    painter.fillRect(QRectF(44, 50, 56, 0.8), palette.plank);

    painter.fillRect(QRectF(43, 42, 1.6, 8), palette.rail);
    const QPainterPath lamp = roundedRectangle(QRectF(41, 38, 5.4, 5.4), 1.5);
    painter.fillPath(lamp, withOpacity(palette.sailLight, 0.55));
    painter.strokePath(lamp, stroke(palette.rail, 1));
}

void paintRigging(QPainter &painter, const ShipPalette &palette)
{
    static const QPainterPath stays = [] {
        QPainterPath path = line({190, 6}, {392, 72});
        path.addPath(line({190, 6}, {44, 56}));
        return path;
    }();
    painter.strokePath(stays, stroke(withOpacity(palette.rail, 0.26), 0.7));
}

void paintMast(QPainter &painter, const ShipPalette &palette)
{
    painter.fillRect(QRectF(187.6, 2, 4.8, 98), palette.rail);
    painter.fillRect(QRectF(187.6, 2, 1.6, 98), palette.plank);
}

const QPainterPath &sailOutline()
{
    static const QPainterPath outline = [] {
        QPainterPath path({148, 20});
        path.lineTo(232, 20);
        path.quadTo(238, 34, 238, 50);
        path.quadTo(190, 63, 142, 50);
        path.quadTo(142, 34, 148, 20);
        path.closeSubpath();
        return path;
    }();
    return outline;
}

void paintSail(QPainter &painter, const ShipPalette &palette)
{
    painter.fillPath(roundedRectangle(QRectF(137, 16.3, 106, 3.4), 1.7), palette.rail);
    painter.fillPath(roundedRectangle(QRectF(137, 16.3, 106, 1.2), 0.6), palette.plank);
    painter.fillPath(sailOutline(), palette.sail);

    const QColor shade = withOpacity(palette.hullShade, 0.22);
    painter.save();
    painter.setClipPath(sailOutline());
    painter.fillRect(QRectF(138, 14, 34, 60), shade);
    static const QPainterPath seams = repeated(6, [](int k) {
        const double x = 159 + 13 * k;
        QPainterPath seam({x, 20});
        seam.quadTo(x + 1.4, 35, x + 2, 56);
        return seam;
    });
    static const QPainterPath reefPoints = repeated(8, [](int k) { return rectangle(QRectF(156 + 9 * k, 33, 1.1, 3.2)); });
    painter.strokePath(seams, stroke(shade, 0.8));
    painter.fillPath(reefPoints, withOpacity(palette.hullShade, 0.38));
    painter.restore();
    painter.strokePath(sailOutline(), stroke(withOpacity(palette.hullShade, 0.5), 1));
}

void paintCrowsNest(QPainter &painter, const ShipPalette &palette)
{
    painter.fillPath(polygon({{180, 9}, {200, 9}, {197.5, 15}, {182.5, 15}}), palette.house);
    painter.fillRect(QRectF(179.5, 7.6, 21, 2), palette.rail);
    static const QPainterPath slats = repeated(5, [](int k) { return rectangle(QRectF(182.5 + 3.5 * k, 9.6, 1.1, 5.4)); });
    painter.fillPath(slats, withOpacity(palette.hullShade, 0.5));
}

void paintFlag(QPainter &painter)
{
    painter.fillPath(polygon({{192, 2}, {210, 4.8}, {192, 8}}), Palette::accent);
}

} // namespace

void paintShipHull(QPainter &painter, const ShipPalette &palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintStars(painter, palette);
    paintSea(painter, palette);
    paintHull(painter, palette);
    paintPortholes(painter, palette);
    paintName(painter, palette);
    paintDeckHouse(painter, palette);
    paintRigging(painter, palette);
    paintMast(painter, palette);
    paintSail(painter, palette);
    paintCrowsNest(painter, palette);
    paintFlag(painter);
    painter.restore();
}

} // namespace quillmark
