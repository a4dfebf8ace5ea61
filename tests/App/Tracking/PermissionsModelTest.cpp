#include "App/Tracking/PermissionsModel.h"

#include "tests/App/Support/DesktopPermissions.h"
#include "tests/App/Support/ScopedEnvironment.h"
#include "tests/App/Support/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quillmark;
using Status = AutomationPermission::Status;
using NotificationStatus = NotificationPermission::Status;

namespace {

/** Counts the emissions of one signal. */
struct Emissions {
    template<typename Signal>
    Emissions(PermissionsModel &model, Signal signal)
    {
        QObject::connect(&model, signal, [this] { ++count; });
    }
    int count = 0;
};

class PermissionsModelTest : public ::testing::Test
{
protected:
    PermissionsModelTest()
    {
        testsupport::testApplication();
        // the installed browsers and the default browser come from these folders only
        for (const auto &[name, folder] : {std::pair{"XDG_DATA_DIRS", "share"}, std::pair{"XDG_DATA_HOME", "home"},
                                           std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_CONFIG_DIRS", "etc"}})
            m_environment.set(name, root.filePath(folder).toLocal8Bit());
        QDir().mkpath(root.filePath("share/applications"));
    }

    void installBrowser(const QString &id, const QByteArray &name, const QByteArray &exec = "/bin/true %u")
    {
        ASSERT_TRUE(test::installBrowserEntry(root.filePath("share/applications"), id, name, exec));
    }

    PermissionsModel &model()
    {
        if (!m_model) {
            m_model = std::make_unique<PermissionsModel>(desktop.dependencies(), 1);
        }
        return *m_model;
    }

    QList<Status> statuses()
    {
        QList<Status> result;
        for (const BrowserPermission &browser : model().browsers())
            result.append(browser.status);
        return result;
    }

    QTemporaryDir root;
    QSettings settings{root.filePath("settings.ini"), QSettings::IniFormat};
    test::DesktopPermissions desktop{settings, root.filePath("config/autostart")};

private:
    std::unique_ptr<PermissionsModel> m_model;
    testsupport::ScopedEnvironment m_environment;
};

} // namespace

TEST_F(PermissionsModelTest, CreationReadsEveryField)
{
    settings.setValue("trackingEnabled", true);
    installBrowser("chromium", "Chromium");
    installBrowser("firefox-esr", "Firefox ESR");
    desktop.consents.setConsent("firefox-esr", BrowserConsentStore::Consent::granted);
    desktop.accessibility.enabled = true;
    desktop.accessibility.reachable = {"firefox-esr"};
    desktop.launchAtLogin.setLaunchAtLogin(true);

    EXPECT_TRUE(model().trackingEnabled());
    EXPECT_TRUE(model().launchAtLogin());
    ASSERT_EQ(model().browsers().size(), 2);
    EXPECT_EQ(model().browsers()[0].entry.bundleID, "chromium");
    EXPECT_EQ(statuses(), (QList<Status>{Status::notDetermined, Status::granted}));
    EXPECT_EQ(model().browserValues().size(), 2);
    EXPECT_TRUE(desktop.prompt.asked.isEmpty()); // reading never prompts

    EXPECT_EQ(model().notifications(), NotificationStatus::notDetermined);
    desktop.notifications.answer(NotificationStatus::authorized);
    EXPECT_EQ(model().notifications(), NotificationStatus::authorized);
}

TEST_F(PermissionsModelTest, WithoutABrowserTheListIsEmpty)
{
    EXPECT_TRUE(model().browsers().isEmpty());
}

TEST_F(PermissionsModelTest, FieldsNotifyOnlyWhenTheirValueChanges)
{
    installBrowser("chromium", "Chromium");
    Emissions tracking(model(), &PermissionsModel::trackingEnabledChanged);
    Emissions browsers(model(), &PermissionsModel::browsersChanged);
    Emissions notified(model(), &PermissionsModel::notificationsChanged);
    QList<bool> calls;
    model().onTrackingChanged = [&](bool on) { calls.append(on); };

    model().setTrackingEnabled(true);
    model().setTrackingEnabled(true);
    EXPECT_EQ(tracking.count, 1);
    // the default is written and the coordinator told both times
    EXPECT_EQ(calls, (QList<bool>{true, true}));
    EXPECT_TRUE(settings.value("trackingEnabled").toBool());

    desktop.notifications.answer(NotificationStatus::denied);
    model().refresh();
    desktop.notifications.answer(NotificationStatus::denied);
    EXPECT_EQ(notified.count, 1);
    EXPECT_EQ(browsers.count, 0);

    // installing a browser changes nothing until the next refresh
    installBrowser("firefox-esr", "Firefox ESR");
    EXPECT_EQ(model().browsers().size(), 1);
    model().refresh();
    EXPECT_EQ(browsers.count, 1);
    EXPECT_EQ(model().browsers().size(), 2);
}

TEST_F(PermissionsModelTest, LaunchAtLoginShowsTheStateReadAfterTheChange)
{
    Emissions changed(model(), &PermissionsModel::launchAtLoginChanged);
    model().setLaunchAtLogin(true);
    EXPECT_TRUE(model().launchAtLogin());
    model().setLaunchAtLogin(false);
    EXPECT_FALSE(model().launchAtLogin());
    EXPECT_EQ(changed.count, 2);

    // a change that fails leaves the switch as it really is
    ASSERT_TRUE(QDir(root.filePath("config/autostart")).removeRecursively());
    QFile blocker(root.filePath("config/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    model().setLaunchAtLogin(true);
    EXPECT_FALSE(model().launchAtLogin());
    EXPECT_EQ(changed.count, 2);
}

TEST_F(PermissionsModelTest, AskPromptsThenRefreshes)
{
    installBrowser("chromium", "Chromium");
    desktop.accessibility.reachable = {"chromium"};
    bool done = false;
    model().ask(model().browsers()[0], [&] { done = true; });
    ASSERT_EQ(desktop.prompt.asked.size(), 1);
    EXPECT_EQ(desktop.prompt.asked[0].browserName, "Chromium");
    desktop.prompt.answer(true);
    EXPECT_TRUE(done);
    EXPECT_EQ(statuses(), (QList<Status>{Status::granted}));
}

TEST_F(PermissionsModelTest, OpenAndAskAsksAfterOneCheckWhenTheBrowserAnswers)
{
    installBrowser("chromium", "Chromium");
    desktop.consents.setConsent("chromium", BrowserConsentStore::Consent::granted);
    desktop.accessibility.enabled = true;
    desktop.accessibility.reachable = {"chromium"};
    const BrowserPermission chromium = model().browsers()[0];
    desktop.accessibility.hasApplicationCalls = 0;
    bool done = false;
    model().openAndAsk(chromium, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    // one check while waiting, one after the request, one in the refresh
    EXPECT_EQ(desktop.accessibility.hasApplicationCalls, 3);
    EXPECT_EQ(statuses(), (QList<Status>{Status::granted}));
}

TEST_F(PermissionsModelTest, OpenAndAskAsksAllTheSameAfterTheLastCheck)
{
    installBrowser("chromium", "Chromium");
    desktop.consents.setConsent("chromium", BrowserConsentStore::Consent::granted);
    desktop.accessibility.enabled = true;
    const BrowserPermission chromium = model().browsers()[0];
    desktop.accessibility.hasApplicationCalls = 0;
    bool done = false;
    model().openAndAsk(chromium, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    EXPECT_EQ(desktop.accessibility.hasApplicationCalls, PermissionsModel::launchChecks + 2);
    EXPECT_EQ(statuses(), (QList<Status>{Status::targetNotRunning}));
}

TEST_F(PermissionsModelTest, AFailedLaunchIsShownUntilTheBrowserRuns)
{
    installBrowser("chromium", "Chromium", "/nonexistent/chromium %U");
    ASSERT_FALSE(model().browsers()[0].launchFailed);
    bool done = false;
    model().openAndAsk(model().browsers()[0], [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_TRUE(desktop.prompt.asked.isEmpty());
    EXPECT_TRUE(model().browsers()[0].launchFailed);
    model().refresh();
    EXPECT_TRUE(model().browsers()[0].launchFailed);

    // the user started it some other way
    desktop.running.windows = {AppIdentity{QStringLiteral("chromium"), QStringLiteral("Chromium"), std::nullopt}};
    model().refresh();
    EXPECT_FALSE(model().browsers()[0].launchFailed);
    desktop.running.windows.clear();
    model().refresh();
    EXPECT_FALSE(model().browsers()[0].launchFailed);
}

TEST_F(PermissionsModelTest, DisconnectWithdrawsConsentUntilThePromptGivesItBack)
{
    installBrowser("chromium", "Chromium");
    desktop.consents.setConsent("chromium", BrowserConsentStore::Consent::granted);
    desktop.accessibility.enabled = true;
    desktop.accessibility.reachable = {"chromium"};
    ASSERT_EQ(statuses(), (QList<Status>{Status::granted}));
    Emissions browsers(model(), &PermissionsModel::browsersChanged);

    model().disconnect(QStringLiteral("chromium"));
    EXPECT_EQ(statuses(), (QList<Status>{Status::denied}));
    EXPECT_EQ(browsers.count, 1);
    EXPECT_FALSE(desktop.automation.isPermitted("chromium"));
    // stored: a new run of the store reads it back
    EXPECT_EQ(BrowserConsentStore(settings).consent("chromium"), BrowserConsentStore::Consent::declined);
    // accessibility is shared with other programs and stays on
    EXPECT_EQ(desktop.accessibility.enabled, std::optional<bool>(true));

    model().ask(QStringLiteral("chromium"));
    ASSERT_EQ(desktop.prompt.asked.size(), 1);
    desktop.prompt.answer(true);
    EXPECT_EQ(statuses(), (QList<Status>{Status::granted}));
}

TEST_F(PermissionsModelTest, TrackingUnavailableReasonIsReadAtEachRefresh)
{
    desktop.unavailableReason = QStringLiteral("No X display.");
    EXPECT_EQ(model().trackingUnavailableReason(), "No X display.");
    Emissions changed(model(), &PermissionsModel::trackingUnavailableReasonChanged);
    model().refresh();
    EXPECT_EQ(changed.count, 0);

    desktop.unavailableReason.reset();
    EXPECT_EQ(model().trackingUnavailableReason(), "No X display."); // a snapshot until the refresh
    model().refresh();
    EXPECT_TRUE(model().trackingUnavailableReason().isEmpty());
    EXPECT_EQ(changed.count, 1);
}

// The Shell's version arrives after refresh() returned; an answer to an older request is stale.
TEST_F(PermissionsModelTest, ShellExtensionFollowsOnlyTheNewestVersionAnswer)
{
    QList<std::function<void(std::optional<int>)>> pending;
    PermissionsModel::Dependencies dependencies = desktop.dependencies();
    dependencies.readGnomeShellMajorVersion = [&](QObject *, std::function<void(std::optional<int>)> done) {
        pending.append(std::move(done));
    };
    dependencies.trackingMissedAnApp = [] { return true; };
    PermissionsModel permissions(dependencies, 1);
    ASSERT_EQ(pending.size(), 1);
    EXPECT_EQ(permissions.shellExtensionState(), ShellExtensionState::notNeeded);

    permissions.refresh();
    ASSERT_EQ(pending.size(), 2);
    pending[1](44);
    EXPECT_EQ(permissions.shellExtensionState(), ShellExtensionState::available);
    pending[0](42); // a Shell too old for the extension, but asked before
    EXPECT_EQ(permissions.shellExtensionState(), ShellExtensionState::available);
}
