#include "App/Dashboard/Cards/IsoCube.h"
#include "App/Dashboard/Cards/Sparkline.h"

#include "tests/App/Island/PaintedImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillmark {
namespace {

using testsupport::colourAt;
using testsupport::paintedImage;

const QColor green{76, 214, 118};
const QColor stroke{38, 42, 53};

// A 100-wide cube: top face rhombus to y 50, sides 58 high; faces sampled well inside, off the outlines.
constexpr QPointF topMiddle{50, 25};
constexpr QPointF leftMiddle{25, 65};
constexpr QPointF rightMiddle{75, 65};

TEST(IsoCubeTest, TodaysCubeHasAWhiteRightFaceAndAGreenTop)
{
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = paintedImage({100, 108}, ratio, [](QPainter &p) { paintIsoCube(p, 100, true); });
        EXPECT_EQ(colourAt(image, topMiddle), green);
        EXPECT_EQ(colourAt(image, leftMiddle), QColor(59, 149, 85));
        EXPECT_EQ(colourAt(image, rightMiddle), QColor(Qt::white));
        EXPECT_EQ(colourAt(image, {5, 3}).alpha(), 0);             // outside the rhombus
    }
}

TEST(IsoCubeTest, EarlierDaysCubeIsDarkGreenAndSlate)
{
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = paintedImage({100, 108}, ratio, [](QPainter &p) { paintIsoCube(p, 100, false); });
        EXPECT_EQ(colourAt(image, topMiddle), QColor(58, 107, 71));
        EXPECT_EQ(colourAt(image, leftMiddle), QColor(46, 79, 56));
        EXPECT_EQ(colourAt(image, rightMiddle), QColor(59, 66, 80));
    }
}

TEST(SparklineTest, Points)
{
    const QSizeF size{100, 64};
    EXPECT_TRUE(sparklinePoints(std::vector<double>{}, size).empty());
    EXPECT_TRUE(sparklinePoints(std::vector<double>{42}, size).empty());

    // all equal: a range counted as 1, padded 0.15 each side, so the line lies at mid height
    for (const QPointF &point : sparklinePoints(std::vector<double>{5, 5, 5}, size))
        EXPECT_DOUBLE_EQ(point.y(), 32);

    // 0 and 10: pad 1.5, so 0 sits 1.5/13 above the bottom and 10 as far below the top
    const std::vector<QPointF> points = sparklinePoints(std::vector<double>{0, 10, 5}, size);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_DOUBLE_EQ(points[0].x(), 0);
    EXPECT_DOUBLE_EQ(points[1].x(), 50);
    EXPECT_DOUBLE_EQ(points[2].x(), 100);
    EXPECT_NEAR(points[0].y(), 64 * (1 - 1.5 / 13), 1e-9);
    EXPECT_NEAR(points[1].y(), 64 * (1.5 / 13), 1e-9);
    EXPECT_NEAR(points[2].y(), 32, 1e-9);
}

TEST(SparklineTest, FewerThanTwoValuesDrawAFlatRule)
{
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // 63 high: the 1-high rule covers y 31 to 32 exactly
        const QImage image = paintedImage({100, 63}, ratio, [](QPainter &p) {
            paintSparkline(p, {0, 0, 100, 63}, std::vector<double>{3.5}, QColor(76, 214, 118));
        });
        EXPECT_EQ(colourAt(image, {2, 31.5}), stroke);
        EXPECT_EQ(colourAt(image, {98, 31.5}), stroke);
        EXPECT_EQ(colourAt(image, {50, 20}).alpha(), 0);
        EXPECT_EQ(colourAt(image, {50, 45}).alpha(), 0);
    }
}

TEST(SparklineTest, LineAreaAndEndDot)
{
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // 65 high: the 1.6-wide line at mid height covers y 31.7 to 33.3
        const QImage image = paintedImage({100, 65}, ratio, [](QPainter &p) {
            paintSparkline(p, {0, 0, 100, 65}, std::vector<double>{4, 4}, QColor(76, 214, 118));
        });
        EXPECT_EQ(colourAt(image, {50, 32.5}), green); // the flat line at mid height
        EXPECT_EQ(colourAt(image, {98.5, 31}), green); // the dot on the last point, above the line
        const QColor area = colourAt(image, {50, 40});
        EXPECT_GT(area.alpha(), 0); // the gradient under the line, fading out
        EXPECT_LT(area.alpha(), 0.28 * 255);
        EXPECT_GT(area.alpha(), colourAt(image, {50, 62}).alpha());
        EXPECT_EQ(colourAt(image, {50, 20}).alpha(), 0); // nothing above the line
    }
}

TEST(SparklineTest, TheEndDotLiesWhollyInsideTheBounds)
{
    const QRectF bounds{4, 4, 100, 65};
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // rising to the top right: the last point is at y 4 + 65 × 1.2 ÷ 10.4 = 11.5
        const QImage image = paintedImage({108, 73}, ratio, [&](QPainter &p) {
            paintSparkline(p, bounds, std::vector<double>{1, 9}, green);
        });
        EXPECT_EQ(colourAt(image, {bounds.right() - 2.5, 11.5}), green);
        EXPECT_EQ(colourAt(image, {bounds.right() - 1.4, 11.6}), green); // the dot's right half
        int inkOutside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRectF pixel(x / ratio, y / ratio, 1 / ratio, 1 / ratio);
                if (!pixel.intersects(bounds))
                    inkOutside += image.pixelColor(x, y).alpha() > 0;
            }
        EXPECT_EQ(inkOutside, 0);
    }
}

} // namespace
} // namespace quillmark
