#include "App/Main/AppServices.h"

#include "App/Island/QuickIslandHost.h"
#include "App/Platform/AtSpi/AccessibilityBus.h"
#include "App/Platform/AtSpi/AtSpiBrowserAccessibility.h"
#include "App/Platform/Notifications/DBusNotificationPermission.h"
#include "App/Platform/Notifications/DBusNotificationSink.h"
#include "App/Platform/Gnome/GnomeShellExtension.h"
#include "App/Platform/DesktopEntries/LaunchAtLogin.h"
#include "App/Platform/Portal/PortalMotionPreference.h"
#include "App/Platform/X11/X11KeyboardReturn.h"
#include "App/Platform/X11/X11RunningApplications.h"
#include "App/Platform/Network/NetworkAccessTransport.h"
#include "App/Shared/Icons/IconSources.h"
#include "App/Shared/Models/AppCatalog.h"
#include "App/Shared/Icons/WebsiteIconLoader.h"
#include "App/Main/QuickWindowFactory.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Main/WindowConsentPrompt.h"
#include "App/Tracking/AutomationPermission.h"
#include "App/Tracking/BrowserConsentStore.h"
#include "App/Tracking/BrowserTabPoller.h"
#include "App/Tracking/FocusStack.h"
#include "App/Tracking/KnownBrowsers.h"

#include <QCoreApplication>
#include <QQmlComponent>

namespace quillmark {

namespace {

// Only a Wayland session needs the extension: under X11 every window is seen anyway.
void readGnomeShellMajorVersion(const DesktopSession &session, QObject *context,
                                std::function<void(std::optional<int>)> done)
{
    constexpr int timeoutMs = 500;
    if (!session.isWayland()) {
        done(std::nullopt);
        return;
    }
    GnomeShellExtension::readRunningShellMajorVersion(QDBusConnection::sessionBus(), timeoutMs, context,
                                                      std::move(done));
}

} // namespace

AppServices::AppServices(Settings &settings, QQmlEngine &engine)
    : m_settings(settings)
    , m_islandView(QuickIslandHost::startLoadingView(engine))
    , m_session(DesktopSession::read())
    , m_windows(std::make_unique<QuickWindowFactory>(engine, focuskit::systemNow))
    , m_running(std::make_unique<X11RunningApplications>())
    , m_catalog(std::make_unique<AppCatalog>(*m_running))
    , m_transport(std::make_unique<NetworkAccessTransport>())
    , m_iconLoader(std::make_unique<WebsiteIconLoader>(*m_transport, focuskit::systemNow))
    , m_notifications(std::make_unique<DBusNotificationSink>())
    , m_notificationPermission(std::make_unique<DBusNotificationPermission>())
    , m_launchAtLogin(std::make_unique<LaunchAtLogin>(QCoreApplication::applicationFilePath()))
    , m_consents(std::make_unique<BrowserConsentStore>(settings.store()))
    , m_accessibilityBus(std::make_unique<AccessibilityBus>())
    , m_browserAccessibility(std::make_unique<AtSpiBrowserAccessibility>(*m_accessibilityBus, *m_running))
    , m_consentPrompt(std::make_unique<WindowConsentPrompt>(*m_windows))
    , m_automation(std::make_unique<AutomationPermission>(*m_consents, *m_browserAccessibility, *m_consentPrompt))
    , m_motion(std::make_unique<PortalMotionPreference>())
    , m_engine(engine)
{
    IconSources::attach(engine, m_catalog.get(), m_iconLoader.get());
    m_windows->setGoalServices(GoalEditorModel::Services{
        [catalog = m_catalog.get()](const QString &bundleId) { return catalog->displayName(bundleId); },
        [catalog = m_catalog.get()] { return catalog->installedApps(); },
    });
    m_windows->setWorkPickerSources(workPickerSources());
    m_windows->setMotionPreference(m_motion.get());
    // under Wayland the compositor gives the keyboard on when a window closes
    if (!m_session.isWayland()) {
        m_keyboardReturn = std::make_unique<X11KeyboardReturn>();
        m_windows->setKeyboardReturn(m_keyboardReturn.get());
    }
}

AppServices::~AppServices()
{
    IconSources::detach(m_engine);
}

FocusCoordinator::Services AppServices::coordinatorServices()
{
    // Asked for once the focus stack exists, so the island can stay down while the screen is locked.
    // Without a site domain the island's contact action opens nothing.
    if (!m_island) {
        auto island = std::make_unique<QuickIslandHost>(m_engine, m_session.kind(), sharedSessionStateMonitor(),
                                                        *m_motion, siteDomain());
        island->setPlannerSources(m_settings, workPickerSources());
        m_island = std::move(island);
    }
    FocusCoordinator::Services services{
        m_settings,
        *m_windows,
        *m_island,
        *m_notifications,
        PermissionsModel::Dependencies{m_settings.store(), *m_running, *m_automation, *m_notificationPermission,
                                       *m_launchAtLogin, {}, {},
                                       [session = m_session](QObject *context, std::function<void(std::optional<int>)> done) {
                                           readGnomeShellMajorVersion(session, context, std::move(done));
                                       }},
        [catalog = m_catalog.get()](const QString &bundleId) { return catalog->displayName(bundleId); },
    };
    services.plannerInWindow = !m_session.islandTakesKeyboard();
    return services;
}

WorkPickerSources AppServices::workPickerSources() const
{
    return {
        [catalog = m_catalog.get()] { return catalog->installedApps(); },
        [catalog = m_catalog.get()](const QString &bundleId) { return catalog->displayName(bundleId); },
        &KnownBrowsers::isBrowser,
        focuskit::systemNow,
    };
}

QString AppServices::siteDomain()
{
    return QStringLiteral(QUILLMARK_SITE_DOMAIN);
}

std::unique_ptr<TabPoller> AppServices::makeTabPoller()
{
    return BrowserTabPoller::create(*m_accessibilityBus, *m_automation);
}

NotificationSink &AppServices::notifications()
{
    return *m_notifications;
}

} // namespace quillmark
