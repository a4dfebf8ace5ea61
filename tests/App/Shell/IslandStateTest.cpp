#include "App/Shell/Models/IslandState.h"

#include "tests/App/Shell/ShellRig.h"

#include <QSettings>
#include <QSignalSpy>

#include <limits>

using namespace quillmark;
using namespace quillmark::test;

namespace {

using IslandStateTest = ShellRig;

TEST_F(IslandStateTest, NewStateIsCollapsedAtTheTallestHeight)
{
    const IslandState state(settings);
    EXPECT_FALSE(state.islandExpanded());
    EXPECT_EQ(state.islandExpandedHeight(), 576);
    EXPECT_EQ(state.islandProgressStyle(), IslandProgressStyle::line);
    EXPECT_EQ(state.pendingUpdateVersion(), std::nullopt);
}

TEST_F(IslandStateTest, NotifiesOnRealChangesAndPersistsTheStyle)
{
    IslandState state(settings);
    QSignalSpy style(&state, &IslandState::islandProgressStyleChanged);
    QSignalSpy height(&state, &IslandState::islandExpandedHeightChanged);
    state.setIslandProgressStyle(IslandProgressStyle::rim);
    settings.store().remove(QStringLiteral("islandProgressStyle"));
    state.setIslandProgressStyle(IslandProgressStyle::rim);
    EXPECT_EQ(style.count(), 1);
    EXPECT_EQ(settings.islandProgressStyle(), IslandProgressStyle::rim); // stored again

    state.setIslandExpandedHeight(576);
    state.setIslandExpandedHeight(std::numeric_limits<double>::quiet_NaN());
    state.setIslandExpandedHeight(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(height.count(), 2); // a NaN is never equal
}

} // namespace
