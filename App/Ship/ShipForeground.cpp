#include "App/Ship/ShipForeground.h"

#include "App/Ship/ShipDrawing.h"
#include "App/Ship/ShipPalette.h"

#include <QPainter>

namespace quillmark {

using namespace ShipDrawing;

void paintShipForeground(QPainter &painter, const ShipPalette &palette)
{
    static const QPainterPath deck = deckLine(0);
    static const QPainterPath frontWave = waveLine(-26, 137, 39, 14, 133, 138.8);
    static const QPainterPath frontWaveBody = closedToBottom(frontWave, 478, -26);
    static const QPainterPath swell = waveLine(-38, 143, 29, 18, 138, 145.25);
    static const QPainterPath swellBody = closedToBottom(swell, 458, -38);
    static const QPainterPath foamStreaks = [] {
        QPainterPath path = roundedRectangle(QRectF(330, 135, 26, 2), 1);
        path.addPath(roundedRectangle(QRectF(356, 135, 14, 2), 1));
        path.addPath(roundedRectangle(QRectF(86, 135, 20, 2), 1));
        return path;
    }();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // a flat-capped band 10 wide on deck line + 5 covers deck line + 0 to + 10
    painter.strokePath(deckLine(5), stroke(palette.hull, 10));
    painter.strokePath(deckLine(7), stroke(withOpacity(palette.hullShade, 0.45), 1));
    painter.strokePath(deck, stroke(palette.rail, 2.4, Qt::RoundCap));
    painter.strokePath(deckLine(-0.7), stroke(withOpacity(palette.plank, 0.7), 0.8, Qt::RoundCap));

    painter.fillPath(frontWaveBody, palette.sea);
    painter.strokePath(frontWave, stroke(withOpacity(palette.foam, 0.55), 1.1, Qt::RoundCap));
    painter.fillPath(swellBody, withOpacity(palette.seaLight, 0.35));
    painter.strokePath(swell, stroke(withOpacity(palette.foam, 0.6), 1.1, Qt::RoundCap));

    painter.fillPath(foamStreaks, withOpacity(palette.foam, 0.7));
    painter.restore();
}

} // namespace quillmark
