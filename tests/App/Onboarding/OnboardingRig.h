#pragma once

#include "App/Platform/LaunchAtLogin.h"
#include "App/Shell/FocusModel.h"
#include "App/Shell/Settings.h"
#include "App/Tracking/AutomationPermission.h"
#include "App/Tracking/BrowserConsentStore.h"
#include "App/Tracking/PermissionsModel.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Fakes/FakeAccessibilityConsentPrompt.h"
#include "tests/App/Fakes/FakeBrowserAccessibility.h"
#include "tests/App/Fakes/FakeMotionPreference.h"
#include "tests/App/Fakes/FakeNotificationPermission.h"
#include "tests/App/Fakes/FakeRunningApplications.h"
#include "tests/App/Planner/WorkPickerFixture.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace quillmark::test {

/**
 * What the onboarding runs over, in tests and screens: a real permissions model over the fake
 * desktop services, the browsers installed as desktop entries in a folder of its own (the XDG
 * variables point there while the rig exists), a real focus model over an in-memory database, the
 * work picker's test apps, and reduce motion as the test sets it. Main thread only.
 */
class OnboardingRig
{
public:
    OnboardingRig()
    {
        for (const auto &[name, folder] : {std::pair{"XDG_DATA_DIRS", "share"}, std::pair{"XDG_DATA_HOME", "home"},
                                           std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_CONFIG_DIRS", "etc"}}) {
            m_saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            qputenv(name, root.filePath(QString::fromLatin1(folder)).toLocal8Bit());
        }
        QDir().mkpath(root.filePath(QStringLiteral("share/applications")));
    }
    ~OnboardingRig()
    {
        m_permissions.reset();
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->wasSet)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }
    OnboardingRig(const OnboardingRig &) = delete;
    OnboardingRig &operator=(const OnboardingRig &) = delete;

    /** A browser that handles https links; running when its ID is in running.windows. */
    void installBrowser(const QString &id, const QByteArray &name)
    {
        QFile file(root.filePath(QStringLiteral("share/applications/") + id + QStringLiteral(".desktop")));
        if (file.open(QIODevice::WriteOnly))
            file.write("[Desktop Entry]\nType=Application\nName=" + name
                       + "\nExec=/bin/true %u\nMimeType=x-scheme-handler/https;\n");
    }

    PermissionsModel &permissions()
    {
        if (!m_permissions) {
            m_permissions = std::make_unique<PermissionsModel>(
                PermissionsModel::Dependencies{settings.store(), running, automation, notifications, launchAtLogin,
                                               [this] { return unavailableReason; }},
                1);
        }
        return *m_permissions;
    }

    QTemporaryDir root;
    Settings settings{root.filePath(QStringLiteral("config/Quillmark/Quillmark.ini"))};
    FakeRunningApplications running;
    BrowserConsentStore consents{settings.store()};
    FakeBrowserAccessibility accessibility;
    FakeAccessibilityConsentPrompt prompt;
    AutomationPermission automation{consents, accessibility, prompt};
    FakeNotificationPermission notifications;
    LaunchAtLogin launchAtLogin{QStringLiteral("/usr/bin/quillmark"), {root.filePath(QStringLiteral("config/autostart"))}};
    std::optional<QString> unavailableReason;
    /** What notifications.answer() is given by whoever settles the reads. */
    NotificationPermission::Status notificationStatus = NotificationPermission::Status::notDetermined;
    FakeMotionPreference motion;
    focuskit::AppDatabase database{focuskit::DatabaseLocation::inMemory(), [] { return 1'765'000'000.0; }};
    FocusModel focus{{database, settings, {}}};
    // Each choice a second after the last, as on a real clock: the stored list reads back by addedAt.
    WorkPickerSources pickerSources = workPickerSources([at = 1'765'000'000.0]() mutable { return at += 1; });

private:
    struct Saved {
        const char *name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Saved> m_saved;
    std::unique_ptr<PermissionsModel> m_permissions;
};

} // namespace quillmark::test
