#include "FocusKit/Tracking/ActivitySnapshot.h"

#include <gtest/gtest.h>

using namespace focuskit;

TEST(ActivitySnapshotTest, SiteOrFlagMakesABrowser)
{
    const Site site{QStringLiteral("example.com"), std::nullopt};
    EXPECT_TRUE(ActivitySnapshot(1, ActivityState::active, QStringLiteral("chromium"), QStringLiteral("Chromium"),
                                 site, false)
                    .isBrowser());
    EXPECT_TRUE(ActivitySnapshot(1, ActivityState::active, QStringLiteral("firefox-esr"), QStringLiteral("Firefox"),
                                 std::nullopt, true)
                    .isBrowser());
    EXPECT_FALSE(ActivitySnapshot(1, ActivityState::active, QStringLiteral("org.gnome.gedit"),
                                  QStringLiteral("Text Editor"), std::nullopt, false)
                     .isBrowser());
}

TEST(ActivitySnapshotTest, StateOnlySnapshotCarriesNoApplication)
{
    for (ActivityState state : allCases<ActivityState>()) {
        SCOPED_TRACE(toString(state).toStdString());
        const ActivitySnapshot snapshot(state, 42);
        EXPECT_EQ(snapshot.state(), state);
        EXPECT_EQ(snapshot.at(), 42);
        EXPECT_FALSE(snapshot.bundleID() || snapshot.appName() || snapshot.site() || snapshot.isBrowser());
    }
}

TEST(ActivitySnapshotTest, InstantTakesPartInEquality)
{
    EXPECT_EQ(ActivitySnapshot(ActivityState::idle, 1), ActivitySnapshot(ActivityState::idle, 1));
    EXPECT_NE(ActivitySnapshot(ActivityState::idle, 1), ActivitySnapshot(ActivityState::idle, 2));
}
