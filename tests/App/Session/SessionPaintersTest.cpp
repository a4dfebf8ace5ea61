#include "App/Session/QualityRing.h"
#include "App/Session/SessionTrack.h"

#include "tests/App/Island/PaintedImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillmark {
namespace {

using testsupport::colourAt;
using testsupport::paintedImage;

const QColor green{76, 214, 118};
const QColor red{224, 85, 74};
const QColor grey{91, 98, 114};
const QColor track{38, 42, 53};
const QColor background{15, 17, 23};

TEST(QualityRingTest, ArcRunsClockwiseFromTheTop)
{
    // an 86-point frame: the circle is 80 across, its stroke 5 wide, centred at (43, 43)
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = paintedImage({86, 86}, ratio, [](QPainter &p) { paintQualityRing(p, {0, 0, 86, 86}, 0.75); });
        EXPECT_EQ(colourAt(image, {83, 43}), green);  // three o'clock
        EXPECT_EQ(colourAt(image, {43, 83}), green);  // six
        EXPECT_EQ(colourAt(image, {3, 43}), green);   // nine
        EXPECT_EQ(colourAt(image, {8.4, 23}), track); // ten
        EXPECT_EQ(colourAt(image, {43, 43}).alpha(), 0);
    }
}

TEST(QualityRingTest, NoArcWithoutQuality)
{
    for (const double fraction : {0.0, -0.5, std::nan("")}) {
        const QImage image = paintedImage({86, 86}, 1, [&](QPainter &p) { paintQualityRing(p, {0, 0, 86, 86}, fraction); });
        EXPECT_EQ(colourAt(image, {83, 43}), track);
        EXPECT_EQ(colourAt(image, {43, 3}), track);
    }
}

TEST(SessionTrackTest, BarsInKindColoursAcrossTheTrack)
{
    const std::vector<focuskit::Segment> segments{
        {focuskit::RunKind::focused, 0, 60, {}, {}, {}, {}},
        {focuskit::RunKind::drift, 60, 90, {}, {}, {}, {}},
        {focuskit::RunKind::idle, 90, 120, {}, {}, {}, {}},
    };
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage image = paintedImage({400, 32}, ratio, [&](QPainter &p) { paintSessionTrack(p, {0, 0, 400, 32}, segments); });
        EXPECT_EQ(colourAt(image, {100, 16}), green);
        EXPECT_EQ(colourAt(image, {250, 16}), red);
        EXPECT_EQ(colourAt(image, {350, 16}), grey);
        // the rounded corner is clipped away
        EXPECT_EQ(colourAt(image, {0.5, 0.5}).alpha(), 0);
    }
}

TEST(SessionTrackTest, EmptyTimelineShowsTheBareTrack)
{
    const QImage image = paintedImage({400, 32}, 2, [](QPainter &p) { paintSessionTrack(p, {0, 0, 400, 32}, {}); });
    EXPECT_EQ(colourAt(image, {200, 16}), background);
}

} // namespace
} // namespace quillmark
