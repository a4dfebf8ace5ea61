#pragma once

#include "App/Platform/DesktopEntries/LaunchAtLogin.h"
#include "App/Tracking/AutomationPermission.h"
#include "App/Tracking/BrowserConsentStore.h"
#include "App/Tracking/PermissionsModel.h"
#include "tests/App/Fakes/FakeAccessibilityConsentPrompt.h"
#include "tests/App/Fakes/FakeBrowserAccessibility.h"
#include "tests/App/Fakes/FakeNotificationPermission.h"
#include "tests/App/Fakes/FakeRunningApplications.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <optional>

namespace quillmark::test {

/**
 * What the permissions model reads from the desktop: the running apps, the accessibility bus and
 * its consent prompt, and the notification service, faked; the browser consents kept in `settings`,
 * and launch at login as an entry in `autostartFolder`. Until a test says otherwise nothing runs,
 * nothing is reachable and tracking can see the desktop. Main thread only; it must outlive the
 * models built over it.
 */
class DesktopPermissions
{
public:
    DesktopPermissions(QSettings &settings, const QString &autostartFolder)
        : consents(settings)
        , launchAtLogin(QStringLiteral("/usr/bin/quillmark"), {autostartFolder})
        , m_settings(settings)
    {
    }
    DesktopPermissions(const DesktopPermissions &) = delete;
    DesktopPermissions &operator=(const DesktopPermissions &) = delete;

    /** The permissions model's dependencies; it reads `unavailableReason` at each refresh. */
    PermissionsModel::Dependencies dependencies()
    {
        return {m_settings, running, automation, notifications, launchAtLogin, [this] { return unavailableReason; }};
    }

    FakeRunningApplications running;
    BrowserConsentStore consents;
    FakeBrowserAccessibility accessibility;
    FakeAccessibilityConsentPrompt prompt;
    AutomationPermission automation{consents, accessibility, prompt};
    FakeNotificationPermission notifications;
    LaunchAtLogin launchAtLogin;
    /** Why tracking cannot see the desktop; none: it can. */
    std::optional<QString> unavailableReason;

private:
    QSettings &m_settings;
};

/** Writes the desktop entry of a browser, an application that opens https links, into
    `applicationsFolder` (made if missing); false when it cannot be written. */
inline bool installBrowserEntry(const QString &applicationsFolder, const QString &id, const QByteArray &name,
                                const QByteArray &exec = "/bin/true %u")
{
    QDir().mkpath(applicationsFolder);
    QFile entry(applicationsFolder + QLatin1Char('/') + id + QStringLiteral(".desktop"));
    return entry.open(QIODevice::WriteOnly)
        && entry.write("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec
                       + "\nMimeType=x-scheme-handler/https;\n")
        > 0;
}

} // namespace quillmark::test
