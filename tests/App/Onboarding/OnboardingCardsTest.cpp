#include "App/Onboarding/OnboardingCards.h"

#include "App/Shared/Theme/Palette.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;

TEST(OnboardingCardsTest, TrackingNeverReadsOnWhileItCannotSeeTheDesktop)
{
    const TrackingCardLook off = trackingCardLook(false, {});
    EXPECT_EQ(off.symbol, "waveform.path.ecg");
    EXPECT_EQ(off.title, "Activity tracking");
    EXPECT_TRUE(off.explanation.endsWith("Continue turns it on; you can change it later in Settings."));
    EXPECT_EQ(off.symbolColor, QColor(Palette::green));

    const TrackingCardLook on = trackingCardLook(true, {});
    EXPECT_EQ(on.symbol, "checkmark.circle.fill");
    EXPECT_EQ(on.title, "Activity tracking is on");
    EXPECT_EQ(on.symbolColor, QColor(Palette::green)); // green in both states

    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        // tracking's own reason, which names what this desktop lacks
        const TrackingCardLook blind = trackingCardLook(enabled, QStringLiteral("No idle time."));
        EXPECT_EQ(blind.title, "Activity tracking can\u2019t see this desktop");
        EXPECT_EQ(blind.explanation, "No idle time.");
        EXPECT_EQ(blind.symbolColor, QColor(Palette::driftText));
    }
}

TEST(OnboardingCardsTest, NotificationCardNeverOffersToAsk)
{
    using Status = NotificationPermission::Status;
    using Control = NotificationCardLook::Control;
    struct Case {
        Status status;
        const char *subtitle;
        Control control;
    };
    for (const Case &c : {Case{Status::notDetermined, "Get a notification when your time is up.", Control::none},
                          Case{Status::denied, "No notification service is running on this desktop.", Control::checkAgain},
                          Case{Status::authorized, "Enabled. A notification when your session ends.", Control::checkMark},
                          Case{Status::provisional, "Enabled. A notification when your session ends.", Control::checkMark},
                          Case{Status::ephemeral, "Enabled. A notification when your session ends.", Control::checkMark}}) {
        SCOPED_TRACE(int(c.status));
        EXPECT_EQ(notificationCardLook(c.status), (NotificationCardLook{QString::fromUtf8(c.subtitle), c.control}));
    }
}
