#include "App/Tracking/AutomationPermission.h"

#include "App/Tracking/BrowserConsentStore.h"
#include "tests/App/Fakes/FakeAccessibilityConsentPrompt.h"
#include "tests/App/Fakes/FakeBrowserAccessibility.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillmark;
using Status = AutomationPermission::Status;
using Consent = BrowserConsentStore::Consent;

namespace {

class AutomationPermissionTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    BrowserConsentStore consents{settings};
    FakeBrowserAccessibility accessibility;
    FakeAccessibilityConsentPrompt prompt;
    AutomationPermission permission{consents, accessibility, prompt};

    /** The status as readStatus gives it; the fake answers at once. */
    std::optional<Status> statusOf(const QString &bundleId)
    {
        std::optional<Status> status;
        permission.readStatus(bundleId, [&](Status s) { status = s; });
        return status;
    }
};

} // namespace

TEST_F(AutomationPermissionTest, StatusCombinesConsentSwitchAndReachability)
{
    struct Case {
        const char *what;
        Consent consent;
        std::optional<bool> enabled;
        bool reachable;
        bool busAnswers;
        Status expected;
    };
    for (const Case &c : {
             Case{"not asked", Consent::notAsked, true, true, true, Status::notDetermined},
             Case{"declined", Consent::declined, true, true, true, Status::denied},
             Case{"declined, bus silent", Consent::declined, std::nullopt, true, false, Status::denied},
             Case{"granted, accessibility off", Consent::granted, false, true, true, Status::accessibilityOff},
             Case{"granted, bus silent", Consent::granted, std::nullopt, true, true, Status::unknown},
             Case{"granted, registry silent", Consent::granted, true, true, false, Status::unknown},
             Case{"granted, not reachable", Consent::granted, true, false, true, Status::targetNotRunning},
             Case{"granted, reachable", Consent::granted, true, true, true, Status::granted},
         }) {
        SCOPED_TRACE(c.what);
        consents.setConsent(QStringLiteral("firefox-esr"), c.consent);
        accessibility.enabled = c.enabled;
        accessibility.busAnswers = c.busAnswers;
        accessibility.reachable = c.reachable ? QSet<QString>{QStringLiteral("firefox-esr")} : QSet<QString>{};
        EXPECT_EQ(statusOf(QStringLiteral("firefox-esr")), c.expected);
        // the reader's check needs consent and the switch, not a running browser
        EXPECT_EQ(permission.isPermitted(QStringLiteral("firefox-esr")),
                  c.consent == Consent::granted && c.enabled == true);
    }
    EXPECT_TRUE(prompt.asked.isEmpty());
}

TEST_F(AutomationPermissionTest, YesStoresConsentAndSwitchesAccessibilityOn)
{
    accessibility.reachable = {QStringLiteral("chromium")};
    std::optional<Status> answered;
    permission.request(QStringLiteral("chromium"), QStringLiteral("Chromium"), [&](Status s) { answered = s; });
    ASSERT_EQ(prompt.asked.size(), 1);
    EXPECT_EQ(prompt.asked[0].browserName, QStringLiteral("Chromium"));
    EXPECT_TRUE(prompt.asked[0].accessibilityOff);
    EXPECT_FALSE(answered);

    prompt.answer(true);
    EXPECT_EQ(answered, Status::granted);
    EXPECT_EQ(accessibility.enabled, true);
    // the answer survives a restart
    BrowserConsentStore reopened{settings};
    EXPECT_EQ(reopened.consent(QStringLiteral("chromium")), Consent::granted);
}

TEST_F(AutomationPermissionTest, NoIsStoredAndLeavesAccessibilityAlone)
{
    std::optional<Status> answered;
    permission.request(QStringLiteral("chromium"), QStringLiteral("Chromium"), [&](Status s) { answered = s; });
    prompt.answer(false);
    EXPECT_EQ(answered, Status::denied);
    EXPECT_EQ(accessibility.enableCalls, 0);

    // asking again shows the prompt again: it is the only place where the answer can change
    permission.request(QStringLiteral("chromium"), QStringLiteral("Chromium"), [&](Status s) { answered = s; });
    EXPECT_EQ(prompt.waiting(), 1);
}

TEST_F(AutomationPermissionTest, GrantedBrowserIsNotAskedAgainButAccessibilityComesBackOn)
{
    consents.setConsent(QStringLiteral("firefox-esr"), Consent::granted);
    accessibility.reachable = {QStringLiteral("firefox-esr")};
    std::optional<Status> answered;
    permission.request(QStringLiteral("firefox-esr"), QStringLiteral("Firefox ESR"), [&](Status s) { answered = s; });
    EXPECT_TRUE(prompt.asked.isEmpty());
    EXPECT_EQ(accessibility.enableCalls, 1);
    EXPECT_EQ(answered, Status::granted);
}

TEST_F(AutomationPermissionTest, RequestsMadeTogetherAreAnsweredInOrderEachAfterItsPrompt)
{
    QStringList order;
    permission.request(QStringLiteral("chromium"), QStringLiteral("Chromium"),
                       [&](Status) { order.append(QStringLiteral("chromium")); });
    permission.request(QStringLiteral("firefox-esr"), QStringLiteral("Firefox ESR"),
                       [&](Status) { order.append(QStringLiteral("firefox-esr")); });
    ASSERT_EQ(prompt.asked.size(), 1); // one prompt at a time
    prompt.answer(true);
    EXPECT_EQ(order, QStringList{QStringLiteral("chromium")});
    ASSERT_EQ(prompt.asked.size(), 2);
    EXPECT_EQ(prompt.asked[1].bundleId, QStringLiteral("firefox-esr"));
    // switched on by the first yes
    EXPECT_FALSE(prompt.asked[1].accessibilityOff);
    prompt.answer(false);
    EXPECT_EQ(order, (QStringList{QStringLiteral("chromium"), QStringLiteral("firefox-esr")}));
}

TEST_F(AutomationPermissionTest, PrivacySettingsOpenTheDesktopsAccessibilitySettings)
{
    permission.openPrivacySettings();
    EXPECT_EQ(accessibility.settingsOpened, 1);
}
