#include "App/Island/IslandRim.h"
#include "App/Island/IslandShape.h"
#include "App/Shared/Theme/Palette.h"
#include "tests/App/Island/PaintedImage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quillmark;
using testsupport::colourAt;
using testsupport::paintedImage;

namespace {

const QRectF island{0, 0, 300, 40};

RimLook look(double progress, bool drifting = false, std::optional<double> bottomInset = std::nullopt)
{
    RimLook look;
    look.progress = progress;
    look.drifting = drifting;
    look.bottomInset = bottomInset;
    return look;
}

} // namespace

TEST(IslandShapeTest, OutlineHasEarsBodyAndRoundedBottom)
{
    const QPainterPath outline = IslandShape::outline(island, 20, 12);
    struct Case { const char *name; QPointF point; bool inside; };
    for (const Case &c : {Case{"the ear flares towards the top edge", {8, 1}, true},
                          Case{"under the left ear", {2, 10}, false},
                          Case{"body below the ear", {13, 14}, true},
                          Case{"left of the body", {11, 30}, false},
                          Case{"rounded away corner", {13, 39}, false},
                          Case{"bottom after the corner", {33, 39.5}, true},
                          Case{"under the right ear", {298, 10}, false},
                          Case{"middle", {150, 20}, true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outline.contains(c.point), c.inside);
    }
    EXPECT_EQ(outline.boundingRect(), island);
}

TEST(IslandShapeTest, CornerRadiusIsAtMostHalfTheHeightAndHalfTheBodyAndEarZeroIsSquare)
{
    EXPECT_EQ(IslandShape::cornerRadius({0, 0, 300, 30}, 20, 12), 15);
    EXPECT_EQ(IslandShape::cornerRadius(island, 20, 12), 20);
    // 42 wide less two ears leaves an 18 px body: corners of 9 at most, or the outline crosses itself.
    EXPECT_EQ(IslandShape::cornerRadius({0, 0, 42, 32}, 12, 12), 9);
    EXPECT_TRUE(IslandShape::outline({0, 0, 42, 32}, 12, 12).contains(QPointF(21, 31)));
    const QPainterPath square = IslandShape::outline(island, 20, 0);
    EXPECT_TRUE(square.contains(QPointF(0.5, 20)));
    EXPECT_TRUE(square.contains(QPointF(299.5, 0.5)));
    EXPECT_FALSE(square.contains(QPointF(1, 39)));
}

TEST(IslandShapeTest, RimStartsWhereTheInsetMeetsTheOutline)
{
    struct Case { const char *name; std::optional<double> inset; QPointF start; QPointF end; };
    const double onCurve = 40 - 20 * std::pow(1 - std::sqrt(0.2), 2);
    for (const Case &c : {Case{"whole lower outline", std::nullopt, {12, 12}, {288, 12}},
                          Case{"inset on the corner curve", 16.0, {16, onCurve}, {284, onCurve}},
                          Case{"inset up to the ear is the whole bottom", 8.0, {12, 20}, {288, 20}},
                          Case{"inset past the corner", 32.0, {32, 40}, {268, 40}}}) {
        SCOPED_TRACE(c.name);
        const QPainterPath rim = IslandShape::rim(island, 20, 12, c.inset);
        EXPECT_NEAR(rim.pointAtPercent(0).x(), c.start.x(), 1e-9);
        EXPECT_NEAR(rim.pointAtPercent(0).y(), c.start.y(), 1e-9);
        EXPECT_NEAR(rim.pointAtPercent(1).x(), c.end.x(), 1e-9);
        EXPECT_NEAR(rim.pointAtPercent(1).y(), c.end.y(), 1e-9);
    }
    // Narrower than two ears: no body, no corners, and a path of defined points.
    const QPainterPath narrow = IslandShape::rim({0, 0, 20, 40}, 20, 12, 16.0);
    for (int i = 0; i < narrow.elementCount(); ++i)
        EXPECT_TRUE(std::isfinite(narrow.elementAt(i).x) && std::isfinite(narrow.elementAt(i).y));
}

class IslandRimPaintTest : public testing::TestWithParam<double>
{
};

TEST_P(IslandRimPaintTest, ProgressRunsAlongTheInnerHalfOfTheRim)
{
    const double ratio = GetParam();
    const auto rim = [&](RimLook look) {
        return paintedImage(island.size(), ratio, [&](QPainter &p) { paintIslandRim(p, island, look); });
    };
    const QImage half = rim(look(0.5));
    // The path runs down the left side, along the bottom, up the right side: half is the middle.
    EXPECT_EQ(colourAt(half, {12.5, 16}), Palette::accent);
    EXPECT_EQ(colourAt(half, {100, 39.5}), Palette::accent);
    EXPECT_EQ(colourAt(half, {200, 39.5}), Palette::stroke);
    EXPECT_EQ(colourAt(half, {287.5, 16}), Palette::stroke);
    // The outer half of the stroke is clipped away, and nothing is drawn inside.
    EXPECT_EQ(colourAt(half, {10.5, 16}).alpha(), 0);
    EXPECT_EQ(colourAt(half, {150, 20}).alpha(), 0);

    EXPECT_EQ(colourAt(rim(look(0.5, true)), {100, 39.5}), Palette::drift);
    EXPECT_EQ(colourAt(rim(look(0)), {12.5, 16}), Palette::stroke);
    EXPECT_EQ(colourAt(rim(look(1)), {287.5, 16}), Palette::accent);

    // With the collapsed island's inset only the bottom is drawn.
    const QImage bottom = rim(look(1, false, 16.0));
    EXPECT_EQ(colourAt(bottom, {12.5, 16}).alpha(), 0);
    EXPECT_EQ(colourAt(bottom, {150, 39.5}), Palette::accent);
}

TEST_P(IslandRimPaintTest, LeavesWhatThePainterHeldOutsideTheRim)
{
    const QImage image = paintedImage(island.size(), GetParam(), [&](QPainter &p) {
        p.fillRect(island, Qt::blue);
        paintIslandRim(p, island, look(0.5));
    });
    EXPECT_EQ(colourAt(image, {150, 20}), QColor(Qt::blue));
    EXPECT_EQ(colourAt(image, {2, 10}), QColor(Qt::blue));
}

TEST_P(IslandRimPaintTest, KeptPictureEqualsAFreshPaint)
{
    // Both as an image of the ratio is painted and as the painted item paints, scaled onto ratio 1;
    // a fraction of a logical pixel in the width gives that painter a scale just off the ratio.
    const QRectF collapsed{0, 0, 180.5, 26};
    for (const auto canvas : {&paintedImage, &testsupport::itemPaintedImage}) {
        IslandRimPicture picture;
        struct Step { QRectF bounds; RimLook look; };
        for (const Step &step : {Step{island, look(0.3)}, Step{island, look(0.8, true)}, Step{island, look(0)},
                                 Step{collapsed, look(0.5, false, 16.0)}, Step{collapsed, look(0.6, false, 16.0)},
                                 Step{collapsed, look(0, false, 16.0)}}) {
            SCOPED_TRACE(step.look.progress);
            const QImage fresh = canvas(step.bounds.size(), GetParam(),
                                        [&](QPainter &p) { paintIslandRim(p, step.bounds, step.look); });
            const QImage kept = canvas(step.bounds.size(), GetParam(),
                                       [&](QPainter &p) { picture.paint(p, step.bounds, step.look); });
            EXPECT_TRUE(kept == fresh);
        }
        // Drawn in device pixels: under the item's scaled painter the line's first device row is as
        // sharp as in an image of the ratio (a layer of the logical size would blur it when scaled).
        const QImage bottom = canvas(collapsed.size(), GetParam(),
                                     [&](QPainter &p) { picture.paint(p, collapsed, look(1, false, 16.0)); });
        EXPECT_EQ(colourAt(bottom, {90, 25.5}), Palette::accent);
        if (GetParam() == 2) {
            EXPECT_EQ(colourAt(bottom, {90, 24.6}), Palette::accent);
        }
    }
}

TEST_P(IslandRimPaintTest, KeptPictureHoldsTheWholeRimAndLittleElse)
{
    // The picture covers the band the rim can reach: wherever that band stops inside the area, its
    // edge is clear of ink, or the band cut the rim off there.
    const QRectF collapsed{0, 0, 180.5, 26};
    struct Case { const char *name; QRectF bounds; RimLook look; };
    for (const Case &c : {Case{"whole lower outline", island, look(0.6)}, Case{"track alone", island, look(0)},
                          Case{"collapsed", collapsed, look(0.5, false, 16.0)},
                          Case{"collapsed, drifting", collapsed, look(1, true, 16.0)},
                          Case{"collapsed, track alone", collapsed, look(0, false, 16.0)}}) {
        SCOPED_TRACE(c.name);
        const DeviceArea area = DeviceArea::of(QTransform::fromScale(GetParam(), GetParam()), 1.0,
                                               QPainter::Antialiasing, c.bounds);
        IslandRimPicture rim;
        const QImage picture = rim.picture(area, c.bounds, c.look);
        const QRect held(picture.offset(), picture.size());
        ASSERT_TRUE(QRect(QPoint(), area.pixels.size()).contains(held));
        const auto clear = [&](int x, int y) { return qAlpha(picture.pixel(x, y)) == 0; };
        for (int x = 0; x < picture.width(); ++x) {
            EXPECT_TRUE(held.top() == 0 || clear(x, 0)) << "ink cut off above, at x " << x;
            EXPECT_TRUE(held.bottom() == area.pixels.height() - 1 || clear(x, picture.height() - 1))
                << "ink cut off below, at x " << x;
        }
        for (int y = 0; y < picture.height(); ++y) {
            EXPECT_TRUE(held.left() == 0 || clear(0, y)) << "ink cut off on the left, at y " << y;
            EXPECT_TRUE(held.right() == area.pixels.width() - 1 || clear(picture.width() - 1, y))
                << "ink cut off on the right, at y " << y;
        }
        if (c.look.bottomInset) {
            // The collapsed island's rim runs along its lower edge: its picture leaves out the rest.
            EXPECT_LT(held.height(), area.pixels.height() / 2);
        }
    }
}

TEST(IslandRimProgressTest, ShowsAChangeOnceTheEndMovesHalfAPixel)
{
    struct Case { double drawn; double next; bool shows; };
    // a rim of 1,000 device pixels: one pixel is a thousandth
    for (const Case &c : {Case{0.5, 0.5004, false}, Case{0.5, 0.5006, true}, Case{0.5, 0.4994, true},
                          Case{0, 1e-6, true},        // the progress appears
                          Case{1e-6, 0, true},        // and goes
                          Case{0.9999, 1, true},      // the end is reached: drawn whole
                          Case{1, 1.2, false},        // past the plan the rim stays full
                          Case{-0.1, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.drawn << " -> " << c.next);
        EXPECT_EQ(rimProgressShowsChange(c.drawn, c.next, 1000), c.shows);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, IslandRimPaintTest, testing::Values(1.0, 2.0));
