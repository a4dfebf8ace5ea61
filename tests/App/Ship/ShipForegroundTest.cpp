#include "App/Ship/ShipForeground.h"

#include "App/Ship/CargoShipScene.h"
#include "App/Ship/ShipPalette.h"
#include "tests/App/Ship/PaintProbe.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using test::colourNear;
using testsupport::colourAt;

const ShipPalette &palette = ShipPalette::standard;

TEST(ShipForegroundTest, ClearWhereCubesStandAboveTheBulwark)
{
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = testsupport::paintedImage({400, 162}, ratio,
                                              [](QPainter &painter) { paintShipForeground(painter, palette); });
        for (int slot = 0; slot < CargoShipScene::slotCount; ++slot) {
            SCOPED_TRACE(slot);
            // the cube's upper part; the rail rises to y 91 near the bow
            const QPointF cubeMiddle = CargoShipScene::slotOrigin(slot) + QPointF(11, 9);
            EXPECT_EQ(colourAt(image, cubeMiddle).alpha(), 0);
        }
        EXPECT_TRUE(colourNear(colourAt(image, {200, 99.5}), palette.hull)); // the bulwark band
        EXPECT_TRUE(colourNear(colourAt(image, {200, 158}), test::over(palette.sea, palette.seaLight, 0.35)));
    }
}

} // namespace
} // namespace quillmark
