#include "App/Tracking/ShellExtensionOffer.h"

#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;

TEST(ShellExtensionOfferTest, StateFollowsTheShellTheFilesTheReportsAndWhatTrackingMissed)
{
    using State = ShellExtensionState;
    struct Case {
        std::optional<int> version;
        bool installed;
        bool reporting;
        bool missed;
        State expected;
    };
    for (const Case &c : {Case{std::nullopt, true, true, true, State::notNeeded}, // not GNOME on Wayland
                          Case{43, false, false, false, State::notNeeded}, // no unnamed app in front yet
                          Case{42, false, false, true, State::unsupported},
                          Case{43, false, false, true, State::available},
                          Case{48, false, false, true, State::available}, // the module format
                          Case{43, true, false, false, State::installed},  // waits for the next login
                          Case{44, true, true, false, State::running}}) {
        SCOPED_TRACE(testing::Message() << c.version.value_or(0) << (c.missed ? " missed" : ""));
        EXPECT_EQ(shellExtensionState(c.version, c.installed, c.reporting, c.missed), c.expected);
    }
}

TEST(ShellExtensionOfferTest, OnlyAnUninstalledExtensionIsOfferedAndEveryInstalledOneSaysHowToRemoveIt)
{
    using State = ShellExtensionState;
    EXPECT_EQ(shellExtensionOffer(State::notNeeded), ShellExtensionOffer{});
    EXPECT_FALSE(shellExtensionOffer(State::unsupported).installable);
    const ShellExtensionOffer available = shellExtensionOffer(State::available);
    EXPECT_TRUE(available.installable);
    EXPECT_TRUE(available.text.contains("never the title"));
    for (const State state : {State::installed, State::running}) {
        const ShellExtensionOffer offer = shellExtensionOffer(state);
        EXPECT_FALSE(offer.installable);
        EXPECT_TRUE(offer.text.contains("gnome-extensions uninstall focus-reporter@quillmark.app")) << offer.text.toStdString();
    }
}
