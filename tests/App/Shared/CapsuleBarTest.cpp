#include "App/Shared/Painted/CapsuleBar.h"

#include "tests/App/Island/PaintedImage.h"

#include <gtest/gtest.h>

namespace quillmark {
namespace {

using testsupport::colourAt;
using testsupport::paintedImage;

const QColor track{38, 42, 53};
const QColor grey{91, 98, 114};
const QColor green{76, 214, 118};
const QColor white{243, 244, 246};

QImage paintBar(const CapsuleBar &bar, double ratio)
{
    return paintedImage({200, 10}, ratio, [&](QPainter &painter) { paintCapsuleBar(painter, {0, 0, 200, 10}, bar); });
}

TEST(CapsuleBarTest, FillsStackFromTheLeadingEdge)
{
    const CapsuleBar bar{track, CapsuleBarFill{0.75, grey}, CapsuleBarFill{0.5, green}, std::nullopt, 6};
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = paintBar(bar, ratio);
        EXPECT_EQ(colourAt(image, {50, 5}), green);
        EXPECT_EQ(colourAt(image, {125, 5}), grey);
        EXPECT_EQ(colourAt(image, {175, 5}), track);
        // the bar is 6 high and centred: nothing above it
        EXPECT_EQ(colourAt(image, {50, 1}).alpha(), 0);
    }
}

TEST(CapsuleBarTest, MarkStandsAtTheTrailingEndTallerThanTheBar)
{
    const CapsuleBar bar{track, CapsuleBarFill{1.0, green}, std::nullopt, CapsuleBarMark{2, white}, 6};
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = paintBar(bar, ratio);
        EXPECT_EQ(colourAt(image, {199, 0.5}), white);
        EXPECT_EQ(colourAt(image, {199, 5}), white);
        EXPECT_EQ(colourAt(image, {100, 5}), green);
        EXPECT_EQ(colourAt(image, {100, 0.5}).alpha(), 0);
    }
}

TEST(CapsuleBarTest, FractionsOutsideTheRangeAreClamped)
{
    for (const double fraction : {-1.0, std::nan("")}) {
        const QImage image = paintBar({track, CapsuleBarFill{fraction, green}, {}, {}, 0}, 1);
        EXPECT_EQ(colourAt(image, {10, 5}), track);
    }
    EXPECT_EQ(colourAt(paintBar({track, CapsuleBarFill{3.0, green}, {}, {}, 0}, 1), {190, 5}), green);
}

} // namespace
} // namespace quillmark
