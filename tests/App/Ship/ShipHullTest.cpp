#include "App/Ship/ShipHull.h"

#include "App/Shared/Theme/Palette.h"
#include "App/Ship/ShipPalette.h"
#include "tests/App/Ship/PaintProbe.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using test::colourNear;
using testsupport::colourAt;

const ShipPalette &palette = ShipPalette::standard;

QImage paintHull(double ratio)
{
    return testsupport::paintedImage({400, 162}, ratio, [](QPainter &painter) { paintShipHull(painter, palette); });
}

TEST(ShipHullTest, UnderwaterShadeDarkensTheHullAndNeverTheSea)
{
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = paintHull(ratio);
        // below the waterline (y 134) both beside the hull and under it
        EXPECT_TRUE(colourNear(colourAt(image, {20, 138.5}), palette.sea));
        EXPECT_TRUE(colourNear(colourAt(image, {380, 140}), palette.sea));
        EXPECT_TRUE(colourNear(colourAt(image, {200, 155}), palette.sea));
        EXPECT_TRUE(colourNear(colourAt(image, {200, 138.5}), test::over(palette.hull, palette.hullShade, 0.75)));
    }
}

TEST(ShipHullTest, FlagIsAccentGreenAndTheSkyStaysClear)
{
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = paintHull(ratio);
        EXPECT_TRUE(colourNear(colourAt(image, {198, 4.9}), Palette::accent));
        EXPECT_TRUE(colourNear(colourAt(image, {188.4, 60}), palette.plank)); // the mast's highlight
        EXPECT_TRUE(colourNear(colourAt(image, {191.5, 60}), palette.rail));
        EXPECT_EQ(colourAt(image, {250, 70}).alpha(), 0);
        EXPECT_EQ(colourAt(image, {5, 5}).alpha(), 0);
    }
}

TEST(ShipHullTest, PaintsTheShipsNameOnTheBow)
{
    const QImage image = paintHull(2);
    int namePixels = 0;
    for (int y = 2 * 124; y < 2 * 132; ++y)
        for (int x = 2 * 318; x < 2 * 354; ++x)
            namePixels += colourNear(image.pixelColor(x, y), palette.name) ? 1 : 0;
    EXPECT_GT(namePixels, 20);
}

} // namespace
} // namespace quillmark
