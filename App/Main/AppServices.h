#pragma once

#include "App/Planner/IslandWorkPickerModel.h"
#include "App/Platform/Session/DesktopSession.h"
#include "App/Shell/Coordinator/FocusCoordinator.h"
#include "App/Tracking/TabPoller.h"

#include <memory>

class QQmlComponent;
class QQmlEngine;

namespace quillmark {

class AccessibilityBus;
class AppCatalog;
class AtSpiBrowserAccessibility;
class AutomationPermission;
class BrowserConsentStore;
class DBusNotificationPermission;
class DBusNotificationSink;
class NotificationSink;
class LaunchAtLogin;
class MotionPreference;
class NetworkAccessTransport;
class WebsiteIconLoader;
class QuickWindowFactory;
class Settings;

class WindowConsentPrompt;
class X11KeyboardReturn;
class X11RunningApplications;

/**
 * The desktop services the focus interface runs with, made once by the composition root: the
 * window factory, the island, notifications, the browser permission chain, the app catalog and
 * the website icons (which activity icons draw from).
 * They must outlive the coordinator and the focus stack (whose tab poller reads through the
 * browser permission). Main thread only.
 */
class AppServices
{
public:
    AppServices(Settings &settings, QQmlEngine &engine);
    ~AppServices();
    AppServices(const AppServices &) = delete;
    AppServices &operator=(const AppServices &) = delete;

    /** The session's facts, read once at start. */
    [[nodiscard]] const DesktopSession &session() const { return m_session; }
    [[nodiscard]] QuickWindowFactory &windows() { return *m_windows; }
    /** HTTPS for website icons and the update check. */
    [[nodiscard]] NetworkAccessTransport &transport() { return *m_transport; }
    /** Desktop notifications, for what the user must know before the focus interface exists. */
    [[nodiscard]] NotificationSink &notifications();
    /** The autostart entry, which the settings window switches while there is no coordinator. */
    [[nodiscard]] LaunchAtLogin &launchAtLogin() { return *m_launchAtLogin; }
    /** The product site's domain from the build ("QUILLMARK_SITE_DOMAIN"); empty while it has none. */
    [[nodiscard]] static QString siteDomain();
    /** The work picker's installed apps, app names, browser test and clock, from the app catalog. */
    [[nodiscard]] WorkPickerSources workPickerSources() const;
    /** What the coordinator is built with; call it once the focus stack exists (it creates the
        island, which reads the stack's lock state). */
    [[nodiscard]] FocusCoordinator::Services coordinatorServices();
    /** The focus stack's browser tab poller, reading only browsers the user allowed. */
    [[nodiscard]] std::unique_ptr<TabPoller> makeTabPoller();

private:
    Settings &m_settings;
    // First: the island's view loads on the engine's loader thread while the rest is made.
    std::unique_ptr<QQmlComponent> m_islandView;
    DesktopSession m_session;
    std::unique_ptr<QuickWindowFactory> m_windows;
    std::unique_ptr<X11KeyboardReturn> m_keyboardReturn; // none in a Wayland session
    std::unique_ptr<X11RunningApplications> m_running;
    std::unique_ptr<AppCatalog> m_catalog;
    std::unique_ptr<NetworkAccessTransport> m_transport;
    std::unique_ptr<WebsiteIconLoader> m_iconLoader;
    std::unique_ptr<DBusNotificationSink> m_notifications;
    std::unique_ptr<DBusNotificationPermission> m_notificationPermission;
    std::unique_ptr<LaunchAtLogin> m_launchAtLogin;
    std::unique_ptr<BrowserConsentStore> m_consents;
    std::unique_ptr<AccessibilityBus> m_accessibilityBus;
    std::unique_ptr<AtSpiBrowserAccessibility> m_browserAccessibility;
    std::unique_ptr<WindowConsentPrompt> m_consentPrompt;
    std::unique_ptr<AutomationPermission> m_automation;
    std::unique_ptr<MotionPreference> m_motion;
    QQmlEngine &m_engine;
    std::unique_ptr<IslandHost> m_island;
};

} // namespace quillmark
