#include "App/Island/IslandLayout.h"
#include "App/Island/IslandShape.h"

#include "tests/App/Support/TestApplication.h"

#include <gtest/gtest.h>

#include <QFont>

#include <cmath>

using namespace quillmark;
using IslandLayout::Sides;
using IslandLayout::State;
using IslandLayout::TextWidths;

namespace {

const QRectF screen{0, 0, 1512, 982};
const TextWidths widths{.driftTag = 26, .clock = 38, .widestClock = 62};

NotchGeometry::Metrics notch(std::optional<double> width, double height, QRectF frame = screen)
{
    return {width, height, frame, frame};
}

/** A screen without a notch whose panels leave `available`. */
NotchGeometry::Metrics desktop(QRectF frame, QRectF available)
{
    return {std::nullopt, available.top() - frame.top(), frame, available};
}

} // namespace

TEST(IslandLayoutTest, PipSideFollowsTheNotchHeight)
{
    struct Case { double height; double pipSize; double pipSide; };
    for (const Case &c : {Case{32, 22, 42}, Case{24, 14, 14 * 54.0 / 66 + 4 + 20}, Case{37, 27, 27 * 54.0 / 66 + 24},
                          Case{10, 1, 54.0 / 66 + 24}, Case{4, 1, 54.0 / 66 + 24}}) {
        SCOPED_TRACE(c.height);
        EXPECT_DOUBLE_EQ(IslandLayout::pipSize(notch(200, c.height)), c.pipSize);
        EXPECT_DOUBLE_EQ(IslandLayout::pipSide(notch(200, c.height)), c.pipSide);
    }
}

TEST(IslandLayoutTest, SidesByState)
{
    const auto metrics = notch(200, 32);
    struct Case { const char *name; State state; Sides sides; };
    for (const Case &c : {
             Case{"collapsed idle", {}, {42, 0, 16}},
             Case{"collapsed running", {.running = true}, {42, 38 + 20, 16}},
             Case{"collapsed drifting", {.running = true, .drifting = true}, {42 + 26 + 6, 38 + 20, 16}},
             Case{"expanded idle", {.expanded = true}, {140, 140, 32}},
             Case{"expanded drifting", {.expanded = true, .running = true, .drifting = true}, {140, 140, 32}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IslandLayout::sides(metrics, c.state, widths), c.sides);
    }
}

TEST(IslandLayoutTest, WithoutANotchTheCollapsedBodyHoldsPip)
{
    // Pip's frame ends 4 px before the notch, the body is inset by the ear on both sides, and
    // its corners may not be rounder than half of it.
    for (const double height : {24.0, 32.0, 11.0}) {
        SCOPED_TRACE(height);
        const auto bare = notch(std::nullopt, height);
        const Sides sides = IslandLayout::sides(bare, {}, widths);
        const double pipWidth = IslandLayout::pipSide(bare) - 20;
        const QRectF body(IslandShape::ear, 0, sides.leading + sides.trailing - 2 * IslandShape::ear, height);
        const double pipRight = sides.leading - 4;
        EXPECT_NEAR(pipRight - pipWidth - body.left(), 4, 1e-9);
        EXPECT_NEAR(body.right() - pipRight, 4, 1e-9);
        const QRectF island(0, 0, sides.leading + sides.trailing, height);
        EXPECT_LE(IslandShape::cornerRadius(island, 12, IslandShape::ear), body.width() / 2);
    }
    // Beside a notch Pip ends at the notch, and the idle island stops there.
    EXPECT_EQ(IslandLayout::sides(notch(200, 32), {}, widths).trailing, 0);
}

TEST(IslandLayoutTest, ExpandedWidthAroundNotchesOfEverySize)
{
    struct Case { const char *name; NotchGeometry::Metrics metrics; double width; };
    for (const Case &c : {Case{"no notch", notch(std::nullopt, 24), 480}, Case{"200 notch", notch(200, 32), 480},
                          Case{"430 notch", notch(430, 37), 430 + 2 * (27 * 54.0 / 66 + 24)}}) {
        SCOPED_TRACE(c.name);
        const Sides sides = IslandLayout::sides(c.metrics, {.expanded = true}, widths);
        EXPECT_NEAR(IslandLayout::islandRect(c.metrics, sides, 100).width(), c.width, 1e-9);
    }
}

TEST(IslandLayoutTest, HeightCountsTheProgressRowAndTheExpandedContent)
{
    const auto metrics = notch(200, 32);
    EXPECT_EQ(IslandLayout::islandHeight(metrics, {}), 32);
    EXPECT_EQ(IslandLayout::islandHeight(metrics, {.running = true}), 33.5);
    EXPECT_EQ(IslandLayout::islandHeight(metrics, {.expanded = true, .expandedHeight = 300}), 332);
    EXPECT_EQ(IslandLayout::islandHeight(metrics, {.expanded = true, .expandedHeight = 300, .running = true}), 333.5);
}

TEST(IslandLayoutTest, IslandHangsFromTheTopCentre)
{
    // Without a notch the idle island is Pip's side wide left of the screen's middle, and an ear right of it.
    const auto bare = notch(std::nullopt, 24, {100, 50, 1000, 800});
    const QRectF idle = IslandLayout::islandRect(bare, IslandLayout::sides(bare, {}, widths), 24);
    EXPECT_DOUBLE_EQ(idle.left(), 600 - IslandLayout::pipSide(bare));
    EXPECT_DOUBLE_EQ(idle.right(), 612);
    EXPECT_EQ(idle.top(), 50);

    // Drifting moves the left edge out by the tag; the right edge stays.
    const auto metrics = notch(200, 32);
    const State running{.running = true};
    State drifting = running;
    drifting.drifting = true;
    const QRectF steady = IslandLayout::islandRect(metrics, IslandLayout::sides(metrics, running, widths), 33.5);
    const QRectF drift = IslandLayout::islandRect(metrics, IslandLayout::sides(metrics, drifting, widths), 33.5);
    EXPECT_DOUBLE_EQ(steady.left() - drift.left(), 32);
    EXPECT_DOUBLE_EQ(steady.right(), drift.right());
    EXPECT_DOUBLE_EQ(steady.right(), 756 + 100 + 58);
}

TEST(IslandLayoutTest, PanelFrameHoldsEveryStateAndDependsOnlyOnTheMetrics)
{
    for (const auto &metrics : {notch(std::nullopt, 24), notch(200, 32), notch(430, 37, {1920, 0, 1512, 982})}) {
        const QRectF frame = IslandLayout::panelFrame(metrics, widths);
        EXPECT_EQ(frame.top(), metrics.screenFrame.top());
        EXPECT_DOUBLE_EQ(frame.height(), metrics.notchHeight + 1.5 + 576);
        for (const State &state : {State{}, State{.running = true, .drifting = true},
                                   State{.expanded = true, .expandedHeight = 576, .running = true},
                                   State{.expanded = true, .expandedHeight = 260}}) {
            TextWidths widest = widths;
            widest.clock = widths.widestClock;
            const QRectF island = IslandLayout::islandRect(metrics, IslandLayout::sides(metrics, state, widest),
                                                           IslandLayout::islandHeight(metrics, state));
            EXPECT_TRUE(frame.contains(island));
        }
    }
}

TEST(IslandLayoutTest, ExpandedIslandStaysInsideTheAvailableAreaOfASmallOrScaledScreen)
{
    struct Case { const char *name; NotchGeometry::Metrics metrics; double runningLimit; };
    for (const Case &c : {
             // 1280 x 800 at 150 %, a 32 px top panel
             Case{"1280x800 at 150%", desktop({0, 0, 853.33, 533.33}, {0, 32, 853.33, 501.33}), 533.33 - 32 - 1.5 - 8},
             // 1920 x 1080 at 200 %, panels at the top and bottom
             Case{"1920x1080 at 200%", desktop({0, 0, 960, 540}, {0, 24, 960, 476}), 500 - 24 - 1.5 - 8},
             // a second screen below the first
             Case{"screen below", desktop({0, 800, 960, 540}, {0, 824, 960, 516}), 540 - 24 - 1.5 - 8},
             Case{"tall screen", desktop({0, 0, 1920, 1080}, {0, 24, 1920, 1056}), 576},
             Case{"no room", desktop({0, 0, 640, 30}, {0, 24, 640, 6}), 0},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(IslandLayout::expandedHeightLimit(c.metrics, true), c.runningLimit, 1e-9);
        EXPECT_GE(IslandLayout::expandedHeightLimit(c.metrics, false), IslandLayout::expandedHeightLimit(c.metrics, true));
        const QRectF frame = IslandLayout::panelFrame(c.metrics, widths);
        if (c.runningLimit > 0) {
            EXPECT_LE(frame.bottom(), c.metrics.availableArea.bottom() - IslandLayout::bottomMargin + 1e-9);
        }
        for (const bool running : {false, true}) {
            const State tallest{.expanded = true, .expandedHeight = 576, .running = running};
            EXPECT_DOUBLE_EQ(IslandLayout::islandHeight(c.metrics, tallest),
                             c.metrics.notchHeight + (running ? 1.5 : 0)
                                 + IslandLayout::expandedHeightLimit(c.metrics, running));
            // content shorter than the room keeps its own height
            const State shortest{.expanded = true, .expandedHeight = 100, .running = running};
            EXPECT_DOUBLE_EQ(IslandLayout::islandHeight(c.metrics, shortest),
                             c.metrics.notchHeight + (running ? 1.5 : 0)
                                 + std::min(100.0, IslandLayout::expandedHeightLimit(c.metrics, running)));
        }
    }
}

TEST(IslandLayoutTest, PanelFrameIsCentredWhenTheExpandedIslandIsWidest)
{
    // Around a wide notch the drifting clock side reaches further left than the expanded
    // island, so only narrower notches give a centred frame.
    for (const auto &metrics : {notch(std::nullopt, 24, {1920, 0, 1280, 800}), notch(200, 32)}) {
        EXPECT_DOUBLE_EQ(IslandLayout::panelFrame(metrics, widths).center().x(), metrics.screenFrame.center().x());
        EXPECT_DOUBLE_EQ(IslandLayout::panelFrame(metrics, widths).width(), 480);
    }
}

TEST(IslandLayoutTest, HitRectIsTheIslandInsideThePanel)
{
    const auto metrics = notch(std::nullopt, 24, {1920, 0, 1280, 800});
    const QRectF frame = IslandLayout::panelFrame(metrics, widths);
    const QRectF hit = IslandLayout::hitRect(metrics, {}, widths);
    const QRectF island = IslandLayout::islandRect(metrics, IslandLayout::sides(metrics, {}, widths), 24);
    EXPECT_EQ(hit.top(), 0);
    EXPECT_EQ(hit.size(), island.size());
    EXPECT_DOUBLE_EQ(frame.left() + hit.left(), island.left());
}

TEST(IslandLayoutTest, ContainsIsHalfOpen)
{
    const QRectF rect{10, 20, 100, 50};
    struct Case { QPointF point; bool inside; };
    for (const Case &c : {Case{{10, 20}, true}, Case{{109.999, 69.999}, true}, Case{{110, 30}, false},
                          Case{{50, 70}, false}, Case{{9.999, 30}, false}}) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        EXPECT_EQ(IslandLayout::contains(rect, c.point), c.inside);
    }
    EXPECT_FALSE(IslandLayout::contains({}, {0, 0}));
    EXPECT_FALSE(IslandLayout::contains({10, 20, 0, 50}, {10, 30}));
}

TEST(IslandLayoutTest, AnAnimatedMeasureMovesInWholeDevicePixelsAndRestsOnItsTarget)
{
    struct Case { double value; double target; double ratio; double drawn; };
    for (const Case &c : {Case{217.4, 480, 1, 217}, Case{479.6, 480, 1, 480},
                          Case{217.4, 480, 2, 217.5}, Case{217.2, 480, 2, 217},
                          Case{217.4, 480, 1.5, 217.333333333333}, // 326 device pixels
                          // a target between pixels is drawn where it is once reached
                          Case{37.5, 37.5, 1, 37.5}, Case{37.4, 37.5, 1, 37},
                          Case{-12.6, 0, 1, -13}, Case{217.4, 480, 0, 217.4}}) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.target << " at " << c.ratio);
        EXPECT_NEAR(IslandLayout::animationStep(c.value, c.target, c.ratio), c.drawn, 1e-9);
    }
}

TEST(IslandLayoutTest, MeasuresInTheIslandsFontsRoundedUp)
{
    testsupport::testGuiApplication();
    const TextWidths measured = IslandLayout::measure(QStringLiteral("25:00"));
    EXPECT_EQ(measured.driftTag, IslandLayout::textWidth(QStringLiteral("drift"), IslandLayout::driftTagFont()));
    EXPECT_GT(measured.widestClock, measured.clock);
    EXPECT_EQ(measured.clock, std::ceil(measured.clock));
    // Tabular digits: every clock of one shape is as wide as any other, so each shape is measured
    // once; what is kept must be what this text measures.
    for (const char *clock : {"11:11", "9:59", "0:00", "59:59", "1:00:00", "+0:07", "+12:34", "+1:00:01"}) {
        SCOPED_TRACE(clock);
        const QString text = QString::fromLatin1(clock);
        EXPECT_EQ(IslandLayout::measure(text).clock, IslandLayout::textWidth(text, IslandLayout::clockFont()));
    }
    EXPECT_EQ(IslandLayout::measure(QStringLiteral("11:11")).clock, measured.clock);
    EXPECT_TRUE(IslandLayout::clockFont().bold());
}
