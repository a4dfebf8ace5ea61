#include "App/Island/IslandPanel.h"

#include "tests/App/Fakes/FakeIslandWindow.h"
#include "tests/App/Fakes/FakeSessionStateMonitor.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace quillmark;

namespace {

class IslandPanelTest : public ::testing::Test
{
protected:
    IslandPanel::Facts facts;
    FakeIslandWindow window;
    FakeSessionStateMonitor lock;
    IslandPanel panel{window, &lock, [this] { return facts; }};

    void startSession()
    {
        facts.state.running = true;
        panel.layout();
    }
};

} // namespace

TEST_F(IslandPanelTest, InstallPlacesAndShowsTheIslandWithoutTheKeyboard)
{
    panel.install();
    ASSERT_EQ(window.frames.size(), 1);
    // 1280 wide screen: the 480 wide expanded island, centred, with room for 576 below the strip.
    EXPECT_EQ(window.frames.first(), QRect(400, 0, 480, 24 + 2 + 576));
    ASSERT_EQ(window.inputRects.size(), 1);
    EXPECT_EQ(window.inputRects.first(), panel.placement()->island);
    // the island's outline, where no compositor shows the rest: rounded at the bottom
    ASSERT_EQ(window.outlines.size(), 1);
    EXPECT_EQ(window.outlines.first().boundingRect(), panel.placement()->island);
    EXPECT_FALSE(window.outlines.first().contains(panel.placement()->island.bottomLeft() + QPointF(12.5, -0.5)));
    EXPECT_NEAR(panel.placement()->island.right(), 240 + 12, 1e-9) << "an ear past the screen's middle";
    EXPECT_TRUE(window.shown);
    EXPECT_FALSE(window.hasFocus);
    EXPECT_EQ(window.raises, 0);
}

TEST_F(IslandPanelTest, APassWithNothingChangedTouchesNothing)
{
    panel.install();
    QSignalSpy placed(&panel, &IslandPanel::placementChanged);
    panel.layout();
    panel.layout();
    EXPECT_EQ(window.frames.size(), 1);
    EXPECT_EQ(window.inputRects.size(), 1);
    EXPECT_EQ(window.raises, 0);
    EXPECT_EQ(placed.size(), 0);

    // A wider clock moves only the input rect; the frame holds every state.
    facts.state.running = true;
    facts.widths.clock = 40;
    panel.layout();
    EXPECT_EQ(window.frames.size(), 1);
    EXPECT_EQ(window.inputRects.size(), 2);
    EXPECT_EQ(placed.size(), 1);
}

TEST_F(IslandPanelTest, RaisesOnlyWhileASessionRunsAndTheScreenIsUnlocked)
{
    panel.install();
    window.simulateForeground();
    window.shown = false;
    panel.layout();
    EXPECT_EQ(window.raises, 0) << "no session: never raised";

    window.shown = true;
    startSession();
    EXPECT_EQ(window.raises, 1) << "the session's start";
    panel.layout();
    EXPECT_EQ(window.raises, 1) << "a pass while shown";
    window.simulateForeground();
    EXPECT_EQ(window.raises, 2) << "another window came forward";
    window.shown = false;
    panel.layout();
    EXPECT_EQ(window.raises, 3) << "not shown";

    lock.setLocked(true);
    window.shown = false;
    window.simulateForeground();
    panel.layout();
    EXPECT_EQ(window.raises, 3) << "locked";

    lock.setLocked(false);
    facts.state.running = false;
    panel.layout();
    window.simulateForeground();
    EXPECT_EQ(window.raises, 3) << "the session ended";
}

TEST_F(IslandPanelTest, ASessionStartingWhileLockedIsNotRaised)
{
    panel.install();
    lock.setLocked(true);
    startSession();
    EXPECT_EQ(window.raises, 0);
}

TEST_F(IslandPanelTest, ExpandAndCollapseAreIdempotent)
{
    panel.install();
    panel.expand();
    panel.expand();
    EXPECT_EQ(window.focusTakes, 1);
    EXPECT_EQ(window.raises, 1);
    EXPECT_TRUE(window.watching);

    panel.collapse();
    panel.collapse();
    EXPECT_EQ(window.focusReturns, 1);
    EXPECT_FALSE(window.watching);
    EXPECT_FALSE(window.hasFocus);
}

TEST_F(IslandPanelTest, PressesOutsideDismissOnlyTheExpandedIsland)
{
    panel.install();
    QSignalSpy dismissed(&panel, &IslandPanel::dismissed);
    QSignalSpy escape(&panel, &IslandPanel::escapePressed);
    window.simulatePressOutside();
    EXPECT_EQ(dismissed.size(), 0);
    panel.expand();
    window.simulatePressOutside();
    EXPECT_EQ(dismissed.size(), 1);
    window.simulateEscape();
    EXPECT_EQ(escape.size(), 1);
}

TEST_F(IslandPanelTest, ScreenChangesRunAPassAndNoScreenChangesNothing)
{
    panel.install();
    auto wider = *window.reading;
    wider.frame = wider.availableGeometry = QRectF(1280, 0, 1920, 1080);
    window.simulateScreen(wider);
    ASSERT_EQ(window.frames.size(), 2);
    EXPECT_EQ(window.frames.last().center().x(), QRect(1280, 0, 1920, 1080).center().x());

    window.simulateScreen(std::nullopt);
    panel.layout();
    EXPECT_EQ(window.frames.size(), 2);
    EXPECT_TRUE(panel.placement());
}
