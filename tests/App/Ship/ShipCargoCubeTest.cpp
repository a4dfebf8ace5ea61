#include "App/Ship/ShipCargoCube.h"

#include "App/Ship/ShipPalette.h"
#include "tests/App/Ship/PaintProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillmark {
namespace {

using test::colourNear;
using testsupport::colourAt;

const ShipPalette &palette = ShipPalette::standard;

QImage paintCube(const CargoCubeLook &look, double ratio, QSizeF size = cargoCubeDesignSize)
{
    return testsupport::paintedImage(size, ratio, [&](QPainter &painter) { paintCargoCube(painter, size, palette, look); });
}

// Probes in the cube's 22 × 24 design space, clear of edges and outlines.
constexpr QPointF frontFace{1.8, 14};
constexpr QPointF topFace{11, 2.5};
constexpr QPointF windowTop{14, 10.5};
constexpr QPointF windowBottom{14, 16.5};

TEST(ShipCargoCubeTest, GoldFillsTheWindowFromTheBottomByQuality)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { double quality; QRectF gold; };
    for (const Case &c : {Case{0, QRectF(9, 18, 10, 0)}, Case{0.5, QRectF(9, 13.5, 10, 4.5)},
                          Case{1, QRectF(9, 9, 10, 9)}, Case{-0.2, QRectF(9, 18, 10, 0)},
                          Case{nan, QRectF(9, 18, 10, 0)}, Case{1.7, QRectF(9, 9, 10, 9)}}) {
        SCOPED_TRACE(c.quality);
        EXPECT_EQ(cargoWindowGold(c.quality), c.gold);
    }
}

TEST(ShipCargoCubeTest, WindowIsUnlitHalfOrFullyGold)
{
    const QColor window = palette.cargoWindow;
    const QColor gold = ShipPalette::gold;
    struct Case { double quality; QColor top, bottom; };
    for (double ratio : {1.0, 2.0}) {
        for (const Case &c : {Case{0, window, window}, Case{0.5, window, gold}, Case{1, gold, gold},
                              Case{std::nan(""), window, window}, Case{1.7, gold, gold}}) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", quality " << c.quality);
            const QImage image = paintCube({.quality = c.quality}, ratio);
            EXPECT_TRUE(colourNear(colourAt(image, windowTop), c.top));
            EXPECT_TRUE(colourNear(colourAt(image, windowBottom), c.bottom));
            EXPECT_TRUE(colourNear(colourAt(image, frontFace), palette.cargoFront));
            EXPECT_TRUE(colourNear(colourAt(image, topFace), palette.cargoTop));
        }
    }
}

TEST(ShipCargoCubeTest, HighlightChangesOnlyTheFaces)
{
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage plain = paintCube({.quality = 0.5}, ratio);
        const QImage lit = paintCube({.quality = 0.5, .highlighted = true}, ratio);
        EXPECT_TRUE(colourNear(colourAt(lit, frontFace), palette.cargoFrontLit));
        EXPECT_TRUE(colourNear(colourAt(lit, topFace), palette.cargoTopLit));
        // the window and its outline stay as they were (the slats are translucent over the face)
        // whole pixels inside the window's outer outline edge (8.6 ... 19.4 × 8.6 ... 18.4)
        for (int y = int(std::ceil(8.6 * ratio)); y < int(18.4 * ratio); ++y)
            for (int x = int(std::ceil(8.6 * ratio)); x < int(19.4 * ratio); ++x)
                ASSERT_EQ(lit.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
    }
}

TEST(ShipCargoCubeTest, LoadingCubeIsAFaintDashedFrontAndNothingElse)
{
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage loading = paintCube({.quality = 0, .loading = true}, ratio);
        EXPECT_EQ(paintCube({.quality = 1, .loading = true, .highlighted = true}, ratio), loading);

        EXPECT_EQ(colourAt(loading, topFace).alpha(), 0);
        for (QPointF inside : {frontFace, windowTop, windowBottom}) {
            const QColor faint = colourAt(loading, inside);
            EXPECT_NEAR(faint.alpha(), 0.08 * 255, 2);
            EXPECT_GT(faint.green(), faint.red());
        }
        // dashes along the top edge from its left corner: on 0-3, off 3-5, on 5-8
        const QColor dash = colourAt(loading, {1.5, 5});
        const QColor gap = colourAt(loading, {4, 5});
        EXPECT_GT(dash.alpha(), gap.alpha() + 60);
        EXPECT_GT(colourAt(loading, {6.5, 5}).alpha(), gap.alpha() + 60);
        EXPECT_GT(dash.green(), dash.red());
    }
}

TEST(ShipCargoCubeTest, StretchesToItsFrameOutlinesIncluded)
{
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QSizeF frame(25, 29);
        const QImage image = paintCube({.quality = 0.5}, ratio, frame);
        auto at = [&](QPointF design) { return colourAt(image, {design.x() * 25 / 22, design.y() * 29 / 24}); };
        EXPECT_TRUE(colourNear(at(windowTop), palette.cargoWindow));
        EXPECT_TRUE(colourNear(at(windowBottom), ShipPalette::gold));
        EXPECT_TRUE(colourNear(at(frontFace), palette.cargoFront));
    }
    // ten times the design size: the front's 0.9 outline becomes 9 wide, half of it inside the frame
    const QImage large = paintCube({}, 1, {220, 240});
    EXPECT_TRUE(colourNear(colourAt(large, {3, 150}), palette.cargoEdge));
    EXPECT_TRUE(colourNear(colourAt(large, {6, 150}), palette.cargoFront));
}

} // namespace
} // namespace quillmark
