#include "App/Onboarding/OnboardingDesk.h"
#include "App/Onboarding/OnboardingSiteMark.h"

#include "tests/App/Island/PaintedImage.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using testsupport::colourAt;
using testsupport::paintedImage;

TEST(OnboardingPaintersTest, SiteMarksReadBackOnlyFromTheirExactNames)
{
    EXPECT_EQ(parseOnboardingSiteMark("youtube"), OnboardingSiteMark::youtube);
    EXPECT_EQ(parseOnboardingSiteMark("figma"), OnboardingSiteMark::figma);
    EXPECT_EQ(parseOnboardingSiteMark("YouTube"), std::nullopt);
    EXPECT_EQ(parseOnboardingSiteMark(""), std::nullopt);
    EXPECT_EQ(toString(OnboardingSiteMark::youtube), "youtube");
}

TEST(OnboardingPaintersTest, FigmaMarkIsFivePiecesOfDiameterSixCentredInEighteen)
{
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = paintedImage({18, 18}, ratio, [](QPainter &painter) {
            paintOnboardingSiteMark(painter, QRectF(0, 0, 18, 18), OnboardingSiteMark::figma);
        });
        // columns 3..9 and 9..15, rows of 6: each piece's middle has its colour
        EXPECT_EQ(colourAt(image, {6, 3}), QColor(0xF2, 0x4E, 0x1E));
        EXPECT_EQ(colourAt(image, {12, 3}), QColor(0xFF, 0x72, 0x62));
        EXPECT_EQ(colourAt(image, {6, 9}), QColor(0xA2, 0x59, 0xFF));
        EXPECT_EQ(colourAt(image, {12, 9}), QColor(0x1A, 0xBC, 0xFE));
        EXPECT_EQ(colourAt(image, {6, 15}), QColor(0x0A, 0xCF, 0x83));
        // squared inner corners, rounded outer ones, and nothing outside the 12 × 18 area
        EXPECT_EQ(colourAt(image, {8.5, 0.5}), QColor(0xF2, 0x4E, 0x1E));
        EXPECT_LT(colourAt(image, {3.3, 0.3}).alpha(), 128); // a square corner would be solid
        EXPECT_EQ(colourAt(image, {1, 9}).alpha(), 0);
        EXPECT_EQ(colourAt(image, {16.5, 9}).alpha(), 0);
        EXPECT_EQ(colourAt(image, {12, 15}).alpha(), 0);
    }
}

TEST(OnboardingPaintersTest, YouTubeMarkIsARedBodyWithAWhitePlayTriangle)
{
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = paintedImage({18, 18}, ratio, [](QPainter &painter) {
            paintOnboardingSiteMark(painter, QRectF(0, 0, 18, 18), OnboardingSiteMark::youtube);
        });
        // body 18 × 12.6 from y 2.7 to 15.3
        EXPECT_EQ(colourAt(image, {3, 9}), QColor(255, 0, 0));
        EXPECT_EQ(colourAt(image, {9, 3.5}), QColor(255, 0, 0));
        EXPECT_EQ(colourAt(image, {9, 14.5}), QColor(255, 0, 0));
        EXPECT_EQ(colourAt(image, {9, 1.5}).alpha(), 0);
        EXPECT_EQ(colourAt(image, {9, 16.5}).alpha(), 0);
        // the triangle: its middle is white, right of its tip is red again
        EXPECT_EQ(colourAt(image, {9, 9}), QColor(Qt::white));
        EXPECT_EQ(colourAt(image, {12.5, 9}), QColor(255, 0, 0));
    }
}

TEST(OnboardingPaintersTest, DeskRunsDiagonallyFromGreenToTheCardColour)
{
    const QImage image = paintedImage({400, 239}, 1, [](QPainter &painter) {
        paintOnboardingDesk(painter, QRectF(0, 0, 400, 239));
    });
    const auto near = [](QColor actual, QColor expected) {
        return std::abs(actual.red() - expected.red()) <= 3 && std::abs(actual.green() - expected.green()) <= 3
            && std::abs(actual.blue() - expected.blue()) <= 3;
    };
    EXPECT_TRUE(near(colourAt(image, {200, 119.5}), QColor(0x19, 0x27, 0x25))) << colourAt(image, {200, 119.5}).name().toStdString();
    // near the corners, inside the border and the rounding
    const QColor topLeft = colourAt(image, {16, 16});
    const QColor bottomRight = colourAt(image, {384, 223});
    EXPECT_GT(topLeft.green(), 0x36);
    EXPECT_TRUE(near(bottomRight, QColor(0x17, 0x1A, 0x22))) << bottomRight.name().toStdString();
    EXPECT_EQ(colourAt(image, {0.5, 0.5}).alpha(), 0); // the rounded corner is clear
}

} // namespace
} // namespace quillmark
