#include "App/Dashboard/DonutChart.h"

#include "tests/App/Island/PaintedImage.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace quillmark;
using testsupport::colourAt;
using testsupport::paintedImage;

namespace {

constexpr double pi = std::numbers::pi;
const QColor red(224, 85, 74);
const QColor blue(59, 158, 245);
const QColor track(38, 42, 53);

/** The middle of the ring at `angle` (radians clockwise from three o'clock) on a side × side canvas. */
QPointF onRing(double side, double lineWidth, double angle)
{
    const double radius = side / 2 - lineWidth / 2;
    return {side / 2 + radius * std::cos(angle), side / 2 + radius * std::sin(angle)};
}

} // namespace

TEST(DonutChartTest, ArcsRunClockwiseFromTwelveWithGapsOnlyOnWideSlices)
{
    const std::vector<DonutArc> arcs = donutArcs({{3, red}, {1, blue}});
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_DOUBLE_EQ(arcs[0].start, -pi / 2 + 0.012);
    EXPECT_DOUBLE_EQ(arcs[0].end, -pi / 2 + 1.5 * pi - 0.012);
    EXPECT_DOUBLE_EQ(arcs[1].start, pi + 0.012);

    // a sliver of 0.05 rad or less is drawn whole and touches its neighbours
    const double sliver = 0.05 / (2 * pi);
    const std::vector<DonutArc> thin = donutArcs({{sliver, red}, {1 - sliver, blue}});
    EXPECT_DOUBLE_EQ(thin[0].start, -pi / 2);
    EXPECT_NEAR(thin[0].end, -pi / 2 + 0.05, 1e-12);
    EXPECT_TRUE(donutArcs({}).empty());
    EXPECT_TRUE(donutArcs({{0, red}}).empty());
}

TEST(DonutChartTest, PaintsSlicesGapsAndTheEmptyRing)
{
    int argc = 1;
    char name[] = "donut";
    char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);

    constexpr double side = 400;
    constexpr double line = 40;
    for (const double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QRectF bounds(0, 0, side, side);
        const QImage two = paintedImage(bounds.size(), ratio, [&](QPainter &p) {
            paintDonut(p, bounds, {{3, red}, {1, blue}}, line, track);
        });
        EXPECT_EQ(colourAt(two, onRing(side, line, 0)), red);          // three o'clock: the first slice
        EXPECT_EQ(colourAt(two, onRing(side, line, pi / 2)), red);     // six o'clock
        EXPECT_EQ(colourAt(two, onRing(side, line, -3 * pi / 4)), blue); // between nine and twelve
        EXPECT_EQ(colourAt(two, QPointF(side / 2, side / 2)).alpha(), 0); // the hole

        const QImage single = paintedImage(bounds.size(), ratio, [&](QPainter &p) {
            paintDonut(p, bounds, {{60, blue}}, line, track);
        });
        EXPECT_EQ(colourAt(single, onRing(side, line, -pi / 2)).alpha(), 0); // the gap at twelve
        EXPECT_EQ(colourAt(single, onRing(side, line, -pi / 2 + 0.05)), blue);
        EXPECT_EQ(colourAt(single, onRing(side, line, -pi / 2 - 0.05)), blue);

        const QImage empty = paintedImage(bounds.size(), ratio, [&](QPainter &p) {
            paintDonut(p, bounds, {{0, blue}}, line, track);
        });
        for (const double angle : {-pi / 2, 0.0, 2.0})
            EXPECT_EQ(colourAt(empty, onRing(side, line, angle)), track);
    }
}
