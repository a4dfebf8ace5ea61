#pragma once

#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Settings/Settings.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Fakes/FakeMotionPreference.h"
#include "tests/App/Planner/WorkPickerFixture.h"
#include "tests/App/Support/DesktopPermissions.h"
#include "tests/App/Support/ScopedEnvironment.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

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
                                           std::pair{"XDG_CONFIG_HOME", "config"}, std::pair{"XDG_CONFIG_DIRS", "etc"}})
            m_environment.set(name, root.filePath(QString::fromLatin1(folder)).toLocal8Bit());
        QDir().mkpath(root.filePath(QStringLiteral("share/applications")));
    }
    OnboardingRig(const OnboardingRig &) = delete;
    OnboardingRig &operator=(const OnboardingRig &) = delete;

    /** A browser that handles https links; running when its ID is in running.windows. */
    void installBrowser(const QString &id, const QByteArray &name)
    {
        installBrowserEntry(root.filePath(QStringLiteral("share/applications")), id, name);
    }

    PermissionsModel &permissions()
    {
        if (!m_permissions)
            m_permissions = std::make_unique<PermissionsModel>(desktop.dependencies(), 1);
        return *m_permissions;
    }

    QTemporaryDir root;
    Settings settings{root.filePath(QStringLiteral("config/Quillmark/Quillmark.ini"))};
    DesktopPermissions desktop{settings.store(), root.filePath(QStringLiteral("config/autostart"))};
    /** What desktop.notifications.answer() is given by whoever settles the reads. */
    NotificationPermission::Status notificationStatus = NotificationPermission::Status::notDetermined;
    FakeMotionPreference motion;
    focuskit::AppDatabase database{focuskit::DatabaseLocation::inMemory(), [] { return 1'765'000'000.0; }};
    FocusModel focus{{database, settings, {}}};
    // Each choice a second after the last, as on a real clock: the stored list reads back by addedAt.
    WorkPickerSources pickerSources = workPickerSources([at = 1'765'000'000.0]() mutable { return at += 1; });

private:
    testsupport::ScopedEnvironment m_environment;
    std::unique_ptr<PermissionsModel> m_permissions;
};

} // namespace quillmark::test
