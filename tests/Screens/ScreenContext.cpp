#include "tests/Screens/ScreenContext.h"

#include "App/Platform/DesktopEntries/LaunchAtLogin.h"
#include "App/Shared/Icons/IconSources.h"
#include "App/Shared/Models/AppCatalog.h"
#include "App/Shared/Icons/WebsiteIconLoader.h"
#include "App/Shell/Models/AppModel.h"
#include "App/Shell/Models/DashboardModel.h"
#include "App/Shell/Coordinator/FocusCoordinator.h"
#include "App/Tracking/KnownBrowsers.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "tests/App/Fakes/FakeIslandHost.h"
#include "tests/App/Fakes/FakeMotionPreference.h"
#include "tests/App/Fakes/FakeNotificationSink.h"
#include "tests/App/Fakes/FakeWindowFactory.h"
#include "tests/App/Fakes/SilentActivitySource.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Main/QuickWindowFactory.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Tracking/AutomationPermission.h"
#include "App/Tracking/BrowserConsentStore.h"
#include "App/Tracking/KnownBrowsers.h"
#include "App/Tracking/PermissionsModel.h"
#include "tests/App/Fakes/FakeAccessibilityConsentPrompt.h"
#include "tests/App/Fakes/FakeBrowserAccessibility.h"
#include "tests/App/Fakes/FakeNotificationPermission.h"
#include "tests/App/Fakes/FakeRunningApplications.h"
#include "tests/Screens/FixtureHttpsTransport.h"

#include <QDir>
#include <QTest>
#include <QPointer>
#include <QQmlEngine>

namespace quillmark::screens {

struct ScreenContext::Parts
{
    Parts(QQmlEngine &engine, focuskit::AppDatabase &database, const OutsideNames &names)
        : qml(&engine)
        , windows(engine, [&database = database] { return database.now(); })
        , settings(QDir(home.path()).filePath(QStringLiteral("Quillmark.ini")))
        , consents(settings.store())
        , automation(consents, accessibility, prompt)
        , launchAtLogin(QStringLiteral("/usr/bin/quillmark"), {home.path()})
        , catalog(running, {writeApplications(names)})
        , iconLoader(transport, [] { return 0.0; })
        , database(database)
    {
        IconSources::attach(engine, &catalog, &iconLoader);
        windows.setGoalServices(goalServices());
        // a still picture: no window is caught half way through an animation
        motion.setReduce(true);
        windows.setMotionPreference(&motion);
    }
    ~Parts()
    {
        if (qml) // a scene kept to the process's end outlives the engine, and the engine its sources
            IconSources::detach(*qml);
    }

    /** The demo's apps and the outside names' own, only one with an icon of ours, so apps look the
        same on every machine. */
    QString writeApplications(const OutsideNames &names)
    {
        const QString folder = home.filePath(QStringLiteral("applications"));
        QDir().mkpath(folder);
        const QString icon = home.filePath(QStringLiteral("editor.png"));
        QFile::copy(QStringLiteral(":/screens/icons/scholar.example.edu.png"), icon);
        const auto write = [&](const char *id, const QByteArray &keys) {
            QFile entry(QDir(folder).filePath(QString::fromLatin1(id) + QStringLiteral(".desktop")));
            if (entry.open(QIODevice::WriteOnly))
                entry.write("[Desktop Entry]\nType=Application\nExec=true\n" + keys);
        };
        write("org.gnome.TextEditor", "Name=Text Editor\nIcon=" + icon.toUtf8() + "\n");
        write("code", "Name=Visual Studio Code\n");
        write("org.inkscape.Inkscape", "Name=Inkscape\n");
        write("org.gnome.Evince", "Name=Document Viewer\n");
        write("org.gnome.Nautilus", "Name=Files\n");
        for (const auto &[id, name] : names.apps)
            write(id.toUtf8().constData(), "Name=" + name + "\n");
        return folder;
    }

    GoalEditorModel::Services goalServices()
    {
        return {[this](const QString &bundleId) { return catalog.displayName(bundleId); },
                [this] { return catalog.installedApps(); }};
    }

    QPointer<QQmlEngine> qml;
    QTemporaryDir home;
    FakeMotionPreference motion;
    QuickWindowFactory windows;
    Settings settings;
    FakeRunningApplications running;
    FakeBrowserAccessibility accessibility;
    FakeAccessibilityConsentPrompt prompt;
    FakeNotificationPermission notifications;
    BrowserConsentStore consents;
    AutomationPermission automation;
    LaunchAtLogin launchAtLogin;
    AppCatalog catalog;
    FixtureHttpsTransport transport;
    WebsiteIconLoader iconLoader;
    focuskit::AppDatabase &database;
    std::unique_ptr<FocusModel> focus;
    std::unique_ptr<DashboardModel> dashboard;
    std::unique_ptr<AppModel> app;
    std::unique_ptr<PermissionsModel> permissions;
    SilentActivitySource source;
    FakeWindowFactory coordinatorWindows;
    FakeIslandHost island;
    FakeNotificationSink notificationSink;
    std::unique_ptr<TrackingEngine> engine;
    std::optional<QString> trackingUnavailableReason;
    // last: it uses everything above
    std::unique_ptr<FocusCoordinator> coordinator;
};

ScreenContext::ScreenContext(QQmlEngine &engine, focuskit::AppDatabase &database, focuskit::Calendar calendar,
                             OutsideNames names)
    : engine(engine)
    , database(database)
    , calendar(std::move(calendar))
    , names(std::move(names))
    , m_parts(std::make_unique<Parts>(engine, database, this->names))
{
}

ScreenContext::~ScreenContext() = default;

QuickWindowFactory &ScreenContext::windows()
{
    return m_parts->windows;
}

GoalEditorModel::Services ScreenContext::goalServices()
{
    return m_parts->goalServices();
}

WorkPickerSources ScreenContext::workPickerSources()
{
    const GoalEditorModel::Services apps = goalServices();
    return {apps.listApps, apps.appName, &KnownBrowsers::isBrowser, [this] { return database.now(); }};
}

Settings &ScreenContext::settings()
{
    return m_parts->settings;
}

FocusModel &ScreenContext::focus()
{
    if (!m_parts->focus)
        m_parts->focus = std::make_unique<FocusModel>(FocusModel::Dependencies{database, settings(), {}, calendar});
    return *m_parts->focus;
}

void waitForLoad(const DashboardModel &model)
{
    if (!QTest::qWaitFor([&model] { return !model.isLoading(); }, 60000))
        qFatal("the dashboard's snapshot never arrived");
}

DashboardModel &ScreenContext::dashboard()
{
    if (!m_parts->dashboard) {
        m_parts->dashboard = std::make_unique<DashboardModel>(database, calendar);
        waitForLoad(*m_parts->dashboard);
    }
    return *m_parts->dashboard;
}

AppModel &ScreenContext::app()
{
    if (!m_parts->app)
        m_parts->app = std::make_unique<AppModel>();
    return *m_parts->app;
}

PermissionsModel &ScreenContext::permissions()
{
    if (!m_parts->permissions)
        m_parts->permissions = std::make_unique<PermissionsModel>(PermissionsModel::Dependencies{
            settings().store(), m_parts->running, m_parts->automation, m_parts->notifications, m_parts->launchAtLogin});
    return *m_parts->permissions;
}

LaunchAtLogin &ScreenContext::launchAtLogin()
{
    return m_parts->launchAtLogin;
}

BrowserConsentStore &ScreenContext::consents()
{
    return m_parts->consents;
}

FakeBrowserAccessibility &ScreenContext::accessibility()
{
    return m_parts->accessibility;
}

void ScreenContext::setTrackingUnavailableReason(std::optional<QString> reason)
{
    m_parts->trackingUnavailableReason = std::move(reason);
}

FocusCoordinator &ScreenContext::coordinator()
{
    if (!m_parts->coordinator) {
        m_parts->engine = std::make_unique<TrackingEngine>(database, m_parts->source, database.now());
        m_parts->coordinator = std::make_unique<FocusCoordinator>(
            *m_parts->engine,
            FocusCoordinator::Services{settings(), m_parts->coordinatorWindows, m_parts->island, m_parts->notificationSink,
                                       PermissionsModel::Dependencies{settings().store(), m_parts->running,
                                                                      m_parts->automation, m_parts->notifications,
                                                                      m_parts->launchAtLogin,
                                                                      [parts = m_parts.get()] {
                                                                          return parts->trackingUnavailableReason;
                                                                      }},
                                       {}, calendar});
    }
    return *m_parts->coordinator;
}

} // namespace quillmark::screens
