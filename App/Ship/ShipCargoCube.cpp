#include "App/Ship/ShipCargoCube.h"

#include "App/Shared/Theme/Palette.h"
#include "App/Ship/ShipDrawing.h"
#include "App/Ship/ShipPalette.h"

#include <QPainter>

#include <algorithm>

namespace quillmark {

using namespace ShipDrawing;

namespace {

constexpr QRectF frontFace{0, 5, 22, 19};
constexpr QRectF window{9, 9, 10, 9};

const QPainterPath &topFace()
{
    static const QPainterPath face = polygon({{3, 0}, {22, 0}, {19, 5}, {0, 5}});
    return face;
}

void paintLoading(QPainter &painter)
{
    painter.fillRect(frontFace, withOpacity(Palette::accent, 0.08));
    QPen dashed = stroke(withOpacity(Palette::accent, 0.75), 1);
    dashed.setDashPattern({3, 2}); // in pen widths; the width is 1
    painter.strokePath(rectangle(frontFace), dashed);
}

void paintCrate(QPainter &painter, const ShipPalette &palette, const CargoCubeLook &look)
{
    painter.fillRect(frontFace, look.highlighted ? palette.cargoFrontLit : palette.cargoFront);
    painter.fillPath(topFace(), look.highlighted ? palette.cargoTopLit : palette.cargoTop);
    static const QPainterPath slats = [] {
        QPainterPath path;
        for (double x : {3.5, 7.0, 15.0, 18.5})
            path.addRect(QRectF(x, 7, 0.9, 15));
        return path;
    }();
    painter.fillPath(slats, withOpacity(palette.cargoEdge, 0.35));
    painter.fillRect(window, palette.cargoWindow);
    if (const QRectF gold = cargoWindowGold(look.quality); !gold.isEmpty())
        painter.fillRect(gold, ShipPalette::gold);
    painter.strokePath(rectangle(window), stroke(palette.cargoEdge, 0.8));
    painter.strokePath(rectangle(frontFace), stroke(palette.cargoEdge, 0.9));
    painter.strokePath(topFace(), stroke(palette.cargoEdge, 0.9));
}

} // namespace

double cargoCubeQuality(double quality)
{
    return quality >= 0 ? std::min(quality, 1.0) : 0; // NaN fails the comparison
}

QRectF cargoWindowGold(double quality)
{
    const double height = window.height() * cargoCubeQuality(quality);
    return {window.left(), window.bottom() - height, window.width(), height};
}

void paintCargoCube(QPainter &painter, const QSizeF &size, const ShipPalette &palette,
                    const CargoCubeLook &look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / cargoCubeDesignSize.width(),
                  size.height() / cargoCubeDesignSize.height());
    if (look.loading)
        paintLoading(painter);
    else
        paintCrate(painter, palette, look);
    painter.restore();
}

} // namespace quillmark
