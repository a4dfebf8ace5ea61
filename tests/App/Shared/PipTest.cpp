#include "App/Shared/Painted/Pip.h"
#include "App/Shared/Theme/Palette.h"
#include "tests/App/Island/PaintedImage.h"

#include <gtest/gtest.h>

using namespace quillmark;
using testsupport::colourAt;
using testsupport::paintedImage;

namespace {

// Art units (66 tall, centred on x = 60, top at y = 20) to a point of a bounds rectangle.
QPointF art(const QRectF &bounds, double x, double y)
{
    const double scale = bounds.height() / 66;
    return {bounds.left() + bounds.width() / 2 + (x - 60) * scale, bounds.top() + (y - 20) * scale};
}

// Under the happy left eye's open pupil, below where the closed eye's line runs (sheared 30°).
QPointF leftEye(const QRectF &bounds)
{
    return art(bounds, 67.5, 60.4 + 0.5773502691896256 * 6);
}

} // namespace

TEST(PipTest, FrameWidthFollowsTheHeight)
{
    EXPECT_DOUBLE_EQ(pipFrameWidth(66), 58);
    EXPECT_DOUBLE_EQ(pipFrameWidth(33), 31);
}

class PipPaintTest : public testing::TestWithParam<double>
{
};

TEST_P(PipPaintTest, FacesTakeTheMoodsColours)
{
    struct Case { Pip::Mood mood; QColor top; QColor left; };
    for (const Case &c : {Case{Pip::Mood::happy, Palette::green, Palette::greenDeep},
                          Case{Pip::Mood::drift, Palette::drift, QColor(183, 67, 58)},
                          Case{Pip::Mood::sleep, QColor(167, 176, 196), QColor(94, 107, 133)}}) {
        SCOPED_TRACE(int(c.mood));
        for (const QRectF bounds : {QRectF(0, 0, 58, 66), QRectF(10, 4, 31, 33)}) {
            const QImage image = paintedImage({60, 80}, GetParam(), [&](QPainter &p) {
                paintPip(p, bounds, c.mood, false);
            });
            EXPECT_EQ(colourAt(image, art(bounds, 60, 37.6)), c.top);
            EXPECT_EQ(colourAt(image, art(bounds, 46.5, 61)), c.left);
            EXPECT_EQ(colourAt(image, art(bounds, 63, 77)), QColor(Qt::white));
            // Nothing outside the cube.
            EXPECT_EQ(colourAt(image, art(bounds, 36, 24)).alpha(), 0);
        }
    }
}

TEST_P(PipPaintTest, BlinkingClosesOnlyAHappyPipsEyes)
{
    const QRectF bounds{0, 0, 58, 66};
    const auto eye = [&](Pip::Mood mood, bool blinking) {
        return colourAt(paintedImage(bounds.size(), GetParam(),
                                     [&](QPainter &p) { paintPip(p, bounds, mood, blinking); }),
                        leftEye(bounds));
    };
    const QColor ink(17, 24, 39);
    EXPECT_EQ(eye(Pip::Mood::happy, false), ink);
    EXPECT_EQ(eye(Pip::Mood::happy, true), QColor(Qt::white));
    EXPECT_EQ(eye(Pip::Mood::sleep, false), eye(Pip::Mood::sleep, true));
    EXPECT_EQ(eye(Pip::Mood::drift, false), eye(Pip::Mood::drift, true));
}

TEST_P(PipPaintTest, KeptFacesEqualFreshPaints)
{
    // Pip's frame beside a 24 px notch is fractional, as the painted item's scale then is.
    const QRectF bounds{0, 0, pipFrameWidth(14), 14};
    for (const auto canvas : {&paintedImage, &testsupport::itemPaintedImage}) {
        PipPicture picture;
        struct Step { Pip::Mood mood; bool blinking; };
        for (const Step &step : {Step{Pip::Mood::happy, false}, Step{Pip::Mood::happy, true},
                                 Step{Pip::Mood::happy, false}, Step{Pip::Mood::drift, false},
                                 Step{Pip::Mood::sleep, true}}) {
            SCOPED_TRACE(int(step.mood) * 2 + step.blinking);
            const QImage fresh = canvas(bounds.size(), GetParam(),
                                        [&](QPainter &p) { paintPip(p, bounds, step.mood, step.blinking); });
            const QImage kept = canvas(bounds.size(), GetParam(),
                                       [&](QPainter &p) { picture.paint(p, bounds, step.mood, step.blinking); });
            EXPECT_TRUE(kept == fresh);
        }
    }
    // A new size draws anew.
    PipPicture picture;
    const QRectF larger{0, 0, 58, 66};
    paintedImage(bounds.size(), GetParam(), [&](QPainter &p) { picture.paint(p, bounds, Pip::Mood::happy, false); });
    const QImage fresh = paintedImage(larger.size(), GetParam(),
                                      [&](QPainter &p) { paintPip(p, larger, Pip::Mood::happy, false); });
    EXPECT_TRUE(paintedImage(larger.size(), GetParam(), [&](QPainter &p) {
                    picture.paint(p, larger, Pip::Mood::happy, false);
                }) == fresh);
}

INSTANTIATE_TEST_SUITE_P(Ratios, PipPaintTest, testing::Values(1.0, 2.0));
