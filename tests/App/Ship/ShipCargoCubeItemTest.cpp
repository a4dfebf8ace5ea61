#include "App/Ship/ShipCargoCubeItem.h"

#include "App/Ship/ShipForegroundItem.h"
#include "App/Ship/ShipPalette.h"
#include "tests/App/Ship/PaintProbe.h"

#include <QSignalSpy>

#include <cmath>

namespace quillmark {
namespace {

TEST(ShipCargoCubeItemTest, SettersNotifyOnceAndThePaintIsTheCube)
{
    ShipCargoCubeItem item;
    QSignalSpy quality(&item, &ShipCargoCubeItem::qualityChanged);
    item.setQuality(std::nan(""));
    item.setQuality(std::nan(""));
    item.setQuality(1);
    item.setQuality(1);
    EXPECT_EQ(quality.count(), 2);

    item.setSize({25, 29});
    const QImage image = testsupport::paintedImage({25, 29}, 2, [&](QPainter &painter) { item.paint(&painter); });
    EXPECT_TRUE(test::colourNear(testsupport::colourAt(image, {14 * 25 / 22.0, 12 * 29 / 24.0}), ShipPalette::gold));
}

TEST(ShipCargoCubeItemTest, ForegroundLetsThePointerThroughToTheCubes)
{
    ShipForegroundItem foreground;
    EXPECT_EQ(foreground.acceptedMouseButtons(), Qt::NoButton);
    EXPECT_FALSE(foreground.acceptHoverEvents());
}

} // namespace
} // namespace quillmark
