#include "App/Ship/ShipPictureCache.h"

#include "App/Ship/ShipHull.h"
#include "App/Ship/ShipPalette.h"
#include "tests/App/Ship/PaintProbe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillmark {
namespace {

TEST(ShipPictureCacheTest, HullIsTheScaledPaintingKeptForTheNextRepaint)
{
    const QSizeF size(400 * 0.5, 162 * 0.5);
    const QImage painted = testsupport::paintedImage(size, 2, [](QPainter &painter) {
        painter.scale(0.5, 0.5);
        paintShipHull(painter, ShipPalette::standard);
    });
    const QImage first = ShipPictureCache::hull(size, 2);
    EXPECT_EQ(first, painted);
    EXPECT_EQ(first.devicePixelRatio(), 2);
    EXPECT_EQ(ShipPictureCache::hull(size, 2).constBits(), first.constBits()); // not painted again
    EXPECT_NE(ShipPictureCache::hull(size, 1).size(), first.size());
}

TEST(ShipPictureCacheTest, CubesThatLookAlikeShareOnePicture)
{
    const QSizeF size(22, 24);
    const uchar *unlit = ShipPictureCache::cube(size, 2, {.quality = 0}).constBits();
    EXPECT_EQ(ShipPictureCache::cube(size, 2, {.quality = std::nan("")}).constBits(), unlit);
    EXPECT_EQ(ShipPictureCache::cube(size, 2, {.quality = -1}).constBits(), unlit);
    EXPECT_NE(ShipPictureCache::cube(size, 2, {.quality = 0, .highlighted = true}).constBits(), unlit);

    const uchar *loading = ShipPictureCache::cube(size, 2, {.loading = true}).constBits();
    EXPECT_EQ(ShipPictureCache::cube(size, 2, {.quality = 0.7, .loading = true, .highlighted = true}).constBits(),
              loading);
}

TEST(ShipPictureCacheTest, EmptyOrBrokenSizesGiveAnEmptyPicture)
{
    EXPECT_TRUE(ShipPictureCache::foreground({0, 0}, 2).isNull());
    EXPECT_TRUE(ShipPictureCache::foreground({-5, 10}, 2).isNull());
    EXPECT_TRUE(ShipPictureCache::cube({22, 24}, std::nan(""), {}).size() == QSize(22, 24));
}

} // namespace
} // namespace quillmark
