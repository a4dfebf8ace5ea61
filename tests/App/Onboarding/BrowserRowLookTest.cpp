#include "App/Onboarding/BrowserRowLook.h"

#include "App/Onboarding/OnboardingRules.h"
#include "App/Shared/Theme/Palette.h"
#include "tests/Support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace quillmark;
using Status = AutomationPermission::Status;
using Control = BrowserRowLook::Control;

TEST(BrowserRowLookTest, StatusTextAndControlFollowScriptabilityStatusAndRunning)
{
    struct Case {
        bool scriptable;
        Status status;
        bool running;
        const char *text;
        bool connected;
        Control control;
        bool launchFailed = false;
    };
    const char *unavailable = "App tracking only \u00B7 website access unavailable";
    const Case cases[] = {
        {true, Status::granted, true, "Connected \u00B7 websites can be identified", true, Control::disconnect},
        {true, Status::granted, false, "Connected \u00B7 websites can be identified", true, Control::disconnect},
        // only our prompt changes a refusal, so it offers Connect again
        {true, Status::denied, false, "App tracking only \u00B7 websites not allowed", false, Control::connect},
        {true, Status::notDetermined, true, "Connect to identify websites", false, Control::connect},
        // consent given, the switch turned off since: connecting turns it on again
        {true, Status::accessibilityOff, true, "Allowed \u00B7 accessibility is off: connect to identify websites",
         false, Control::connect},
        {false, Status::accessibilityOff, true, unavailable, false, Control::none},
        {true, Status::unknown, false, "Check website access", false, Control::connect},
        // consent given: opening it is all that is left
        {true, Status::targetNotRunning, false, "Allowed \u00B7 open it to identify websites", false, Control::openAndConnect},
        // started before accessibility was on: only a restart helps
        {true, Status::targetNotRunning, true, "Restart this browser to identify websites", false, Control::none},
        // "Open & connect" could not start it: the user starts it, then connects
        {true, Status::targetNotRunning, false, "Quillmark couldn\u2019t open it \u00B7 start it yourself, then connect",
         false, Control::connect, true},
        {true, Status::targetNotRunning, true, "Restart this browser to identify websites", false, Control::none, true},
        {false, Status::targetNotRunning, false, unavailable, false, Control::none, true},
        {false, Status::granted, true, unavailable, false, Control::disconnect},
        // nothing to connect where tabs cannot be read; consent given can still be withdrawn
        {false, Status::denied, false, unavailable, false, Control::none},
        {false, Status::notDetermined, false, unavailable, false, Control::none},
        {false, Status::unknown, true, unavailable, false, Control::none},
        {false, Status::targetNotRunning, false, unavailable, false, Control::none},
        {false, Status::targetNotRunning, true, unavailable, false, Control::none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.scriptable << " " << int(c.status) << " " << c.running << " "
                                        << c.launchFailed);
        EXPECT_EQ(browserRowLook(c.scriptable, c.status, c.running, c.launchFailed),
                  (BrowserRowLook{QString::fromUtf8(c.text), c.connected, c.control}));
    }
}

TEST(BrowserRowLookTest, FactTonesColourTheSymbol)
{
    EXPECT_EQ(parseOnboardingFactTone("good"), OnboardingFactTone::good);
    EXPECT_EQ(parseOnboardingFactTone("bad"), OnboardingFactTone::bad);
    EXPECT_EQ(parseOnboardingFactTone("neutral"), OnboardingFactTone::neutral);
    EXPECT_EQ(parseOnboardingFactTone("Good"), std::nullopt);
    OnboardingRules rules;
    EXPECT_EQ(rules.factToneColor("good"), QColor(Palette::green));
    EXPECT_EQ(rules.factToneColor("bad"), QColor(0xF0, 0x8A, 0x82));
    EXPECT_EQ(rules.factToneColor("neutral"), QColor(0x9C, 0xA3, 0xAF));
    EXPECT_EQ(rules.factToneColor("loud"), QColor(0x9C, 0xA3, 0xAF));
}
