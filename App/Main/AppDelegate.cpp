#include "App/Main/AppDelegate.h"

#include "App/Platform/Network/NetworkAccessTransport.h"
#include "App/Platform/NotificationSink.h"
#include "App/Platform/Session/SessionBusInstance.h"
#include "App/Platform/Session/SessionEndWatch.h"
#include "App/Platform/Session/TerminationSignals.h"
#include "App/Platform/X11/X11StartupNotification.h"
#include "App/Shared/Theme/FontWarmUp.h"
#include "App/Shared/Windows/QmlEngineSetup.h"
#include "App/Shell/Models/AppModel.h"
#include "App/Main/AppServices.h"
#include "App/Shell/Coordinator/FocusCoordinator.h"
#include "App/Main/QuickWindowFactory.h"
#include "App/Main/StartupModel.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Shell/Coordinator/SharedFocusCoordinator.h"
#include "App/Shell/Updates/UpdateChecker.h"
#include "App/Tracking/FocusStack.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Storage/Files/DatabaseLocation.h"
#include "FocusKit/Facade/AppDatabase.h"

#include <QDBusConnection>
#include <QDir>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QVersionNumber>

#include <cstdio>
#include <exception>

namespace quillmark {

namespace {
focuskit::DatabaseLocation databaseLocation(bool development)
{
    return development ? focuskit::DatabaseLocation::development() : focuskit::DatabaseLocation::production();
}

/** The data file's path; empty when its folder cannot be made, which the start then tells. */
QString dataFileOf(bool development)
{
    try {
        return databaseLocation(development).path().value_or(QString());
    } catch (const std::exception &) {
        return {};
    }
}
} // namespace

AppDelegate::AppDelegate(int &argc, char **argv, const CommandLine &commandLine)
    : m_launchData(SessionBusInstance::launchPlatformData())
    , m_application(std::make_unique<QGuiApplication>(argc, argv))
    , m_development(commandLine.development)
{
    // The class part of WM_CLASS comes from the application name: "Quillmark", which the desktop
    // entry's StartupWMClass names, so docks group our windows under our icon.
    QGuiApplication::setApplicationName(QStringLiteral("Quillmark"));
    QGuiApplication::setApplicationVersion(QStringLiteral(QUILLMARK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("quillmark"));
    // Quillmark lives in the background; closing its last window must not end tracking.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    m_openRetry.setSingleShot(true);
    m_openRetry.setInterval(openRetryMs);
    QObject::connect(&m_openRetry, &QTimer::timeout, m_application.get(), [this] { launch(); });
    // Flat windows without shaders: the software renderer draws them as well, and every window on
    // OpenGL (llvmpipe where there is no GPU) cost about 20 MiB more. QT_QUICK_BACKEND still wins.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // A window draws its frame in the event loop's next pass rather than 5 ms after asking, so the
    // island's frame each second follows the tick without a wake-up of its own (animations keep
    // their own timer). Read at the first frame; QT_QPA_UPDATE_IDLE_TIME still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

AppDelegate::~AppDelegate()
{
    // Windows show the coordinator's models; the coordinator drives the engine; the stack's tab
    // poller reads through the services. Each goes before what it uses.
    m_sessionEnd.reset(); // from here on an exit is the program's own
    m_auxWindows.clear();
    m_startupWindow.reset();
    m_coordinator.reset();
    m_focusStack.reset();
}

int AppDelegate::run()
{
    const QString dataFile = dataFileOf(m_development);
    m_instance = std::make_unique<SessionBusInstance>(dataFile);
    if (m_instance->claim() == SessionBusInstance::Claim::takenByAnother) {
        // Quillmark already runs in this session: it comes forward, this launch ends. Unless it
        // records into another file than this launch asked for: bringing it forward would show
        // that file's data as if it were the one asked for.
        if (const std::optional<QString> running = SessionBusInstance::runningDataFile();
            running && !running->isEmpty() && *running != dataFile) {
            std::fprintf(stderr,
                         "quillmark: Quillmark already runs with the data file %s; quit it first to start with %s.\n",
                         qPrintable(QDir::toNativeSeparators(*running)), qPrintable(QDir::toNativeSeparators(dataFile)));
            return otherDataFileExitCode;
        }
        SessionBusInstance::activateRunning(m_launchData);
        return 0;
    }
    QObject::connect(m_instance.get(), &SessionBusInstance::activationRequested, m_application.get(),
                     [this](const std::optional<QByteArray> &launchId) { activate(launchId); });
    // The island's clock measures the first text, after the engine, the services and the data
    // file: the fonts are read meanwhile.
    m_fontWarmUp = std::make_unique<FontWarmUp>(QGuiApplication::font());

    m_settings = std::make_unique<Settings>();
    m_engine = std::make_unique<QQmlEngine>();
    prepareQmlEngine(*m_engine);
    m_services = std::make_unique<AppServices>(*m_settings, *m_engine);
    if (!m_settings->problem().isEmpty())
        m_services->notifications().post(QCoreApplication::translate("AppDelegate", "Quillmark\u2019s settings"),
                                         m_settings->problem());
    m_model = std::make_unique<AppModel>();
    m_updater = std::make_unique<UpdateChecker>(*m_model, m_services->transport(),
                                                UpdateChecker::feedUrl(m_settings->store()),
                                                QVersionNumber::fromString(QStringLiteral(QUILLMARK_VERSION)));

    FocusStackOptions options;
    options.location = databaseLocation(m_development);
    options.session = m_services->session();
    options.makeTabPoller = [services = m_services.get()] { return services->makeTabPoller(); };
    m_focusStack = std::make_unique<SharedFocusStack>(options);
    m_coordinator = std::make_unique<SharedFocusCoordinator>(SharedFocusCoordinator::Setup{
        sharedTrackingEngine, focusStackError,
        [services = m_services.get()] { return services->coordinatorServices(); }});

    auto *termination = new TerminationSignals(m_application.get());
    QObject::connect(termination, &TerminationSignals::received, m_application.get(), [this](int, double secondsAgo) {
        // The open interval ends when the signal came, not when the event loop gets round to it.
        stopTracking(secondsAgo);
    });
    // A logout that ends the bus or the display before any signal ends Quillmark as SIGTERM does.
    m_sessionEnd = std::make_unique<SessionEndWatch>(QDBusConnection::sessionBus());
    QObject::connect(m_sessionEnd.get(), &SessionEndWatch::busLost, m_application.get(), [this] {
        stopTracking(0);
        QCoreApplication::quit();
    });
    m_sessionEnd->onDisplayLost = [this] {
        // Qt ends the process from inside its event handling: the focus stack goes now, closing the
        // interval and folding the log into the file, and nothing else runs after it.
        stopTracking(0);
        if (FocusCoordinator *coordinator = focusCoordinator())
            coordinator->settleBeforeExit(TrackingEngine::exitLockWaitMs);
        m_focusStack.reset();
    };

    launch();
    // The check's first request (name lookup, TLS) has nothing to show before the island does.
    if (FocusCoordinator *coordinator = focusCoordinator())
        coordinator->afterIslandFrame(m_updater.get(), [updater = m_updater.get()] { updater->start(); });
    else
        m_updater->start();
    return QGuiApplication::exec();
}

void AppDelegate::launch()
{
    const bool onboarded = onboardedBefore();
    m_policy = onboarded ? ActivationPolicy::accessory : ActivationPolicy::regular;
    if (!onboarded)
        openOnboardingWindow();
    setUpFocusInterface();
}

bool AppDelegate::onboardedBefore()
{
    if (m_settings->didOnboardFocus())
        return true;
    if (m_settings->savesChanges())
        return false;
    // Where settings cannot be saved, nothing keeps that onboarding finished: records in the data
    // file show that Quillmark was used before, and onboarding at every start would only hide the
    // sentence that says why nothing is kept.
    FocusCoordinator *coordinator = m_coordinator->make();
    if (!coordinator)
        return false; // the launch reports it
    try {
        return coordinator->engine().database().holdsRecords();
    } catch (const std::exception &) {
        return false;
    }
}

void AppDelegate::setUpFocusInterface()
{
    FocusCoordinator *coordinator = m_coordinator->make();
    if (!coordinator) {
        handleStartFailure();
        return;
    }
    m_busySince.invalidate();
    m_startupWindow.reset(); // the wait is over
    coordinator->onOpenSettings = [this] { openSettingsWindow(); };
    m_services->windows().followIsland(coordinator->model().islandState());
    coordinator->onInstallUpdate = [updater = m_updater.get()] { updater->checkNow(); };
    m_updater->onUpdateFound = [this](const std::optional<QString> &version) {
        if (FocusCoordinator *shared = focusCoordinator())
            shared->model().islandState().setPendingUpdateVersion(version);
    };
    coordinator->finishInterruptedErase();
    coordinator->startTrackingAfterIsland();
}

void AppDelegate::handleStartFailure()
{
    // Another program's lock (a backup, a sync tool, the sqlite3 shell) must not stop tracking for
    // the day: wait for it, saying so, for as long as it holds the file.
    if (m_focusStack->errorIsBusy()) {
        if (!m_busySince.isValid())
            m_busySince.start();
        startupWindow().showWaiting();
        m_openRetry.start(m_busySince.elapsed() < openWaitMs ? openRetryMs : heldRetryMs);
        return;
    }
    m_busySince.invalidate();
    const QString reason = m_coordinator->error().value_or(QStringLiteral("unknown"));
    qWarning().noquote() << QStringLiteral("[Quillmark] focus UI unavailable: ") + reason;
    startupWindow().showFailure(reason);
}

StartupModel &AppDelegate::startupWindow()
{
    if (!m_startup) {
        QString path;
        try {
            path = databaseLocation(m_development).path().value_or(QString());
        } catch (const std::exception &error) {
            path = QString::fromUtf8(error.what());
        }
        // Running on invisibly would record nothing while looking fine: quitting is the other way out.
        // "Try again" runs from the event loop: a start that succeeds closes the window it was pressed in.
        m_startup = std::make_unique<StartupModel>(
            path, [this] { QTimer::singleShot(0, m_application.get(), [this] { launch(); }); },
            [] { QCoreApplication::exit(1); });
    }
    if (!m_startupWindow) {
        m_startupWindow = m_services->windows().openStartup(*m_startup);
        if (!m_startupWindow) {
            QCoreApplication::exit(1);
            return *m_startup;
        }
        QObject::connect(m_startupWindow.get(), &WindowHandle::closed, m_application.get(), [this] {
            // closed by the user; after a successful start the window is let go without closing
            if (!focusCoordinator())
                QCoreApplication::exit(1);
        }, Qt::QueuedConnection);
    }
    return *m_startup;
}

void AppDelegate::openOnboardingWindow()
{
    FocusCoordinator *coordinator = m_coordinator->make();
    if (!coordinator)
        return; // the launch reports it
    auto window = std::make_shared<QPointer<QuickWindowHandle>>();
    auto handle = m_services->windows().openOnboarding(coordinator->model(), coordinator->permissions(),
                                                       [this, window] { finishOnboarding(*window); });
    *window = handle.get();
    m_onboardingWindows.append(handle.get());
    keepAuxiliaryWindow(std::move(handle));
}

void AppDelegate::finishOnboarding(QuickWindowHandle *window)
{
    m_settings->setDidOnboardFocus(true);
    if (window)
        window->close();
    m_policy = ActivationPolicy::accessory;
}

void AppDelegate::openSettingsWindow()
{
    keepAuxiliaryWindow(m_services->windows().openSettings({
        *m_settings,
        *m_model,
        m_services->launchAtLogin(),
        [this] { return focusCoordinator(); },
        [updater = m_updater.get()] { updater->checkNow(); },
        AppServices::siteDomain(),
        QCoreApplication::applicationVersion(),
        QStringLiteral(QUILLMARK_BUILD_NUMBER),
        m_services->workPickerSources(),
    }));
}

void AppDelegate::stopTracking(double secondsAgo)
{
    if (FocusCoordinator *coordinator = focusCoordinator())
        coordinator->engine().stop(coordinator->engine().database().now() - secondsAgo);
}

FocusCoordinator *AppDelegate::focusCoordinator() const
{
    return m_coordinator ? m_coordinator->get() : nullptr;
}

void AppDelegate::keepAuxiliaryWindow(std::unique_ptr<QuickWindowHandle> window)
{
    if (!window)
        return;
    QuickWindowHandle *handle = window.get();
    m_auxWindows.push_back(std::move(window));
    // Queued: the window is let go outside the emission of its own signal.
    QObject::connect(handle, &WindowHandle::closed, m_application.get(), [this, handle] {
        std::erase_if(m_auxWindows, [handle](const auto &kept) { return kept.get() == handle; });
    }, Qt::QueuedConnection);
}

void AppDelegate::activate(const std::optional<QByteArray> &launchId)
{
    // The launch's feedback ends once its window is in front, whichever window that is.
    const auto completing = qScopeGuard([&launchId] {
        if (launchId)
            X11StartupNotification::complete(*launchId);
    });
    for (const QPointer<QuickWindowHandle> &window : std::as_const(m_onboardingWindows)) {
        if (window && window->isVisible()) {
            // The id's time tells the window manager the user asked for this window just now.
            if (launchId)
                X11StartupNotification::tagWindow(window->window(), *launchId);
            window->raise();
            return;
        }
    }
    // The island takes the keyboard itself: no window manager manages it.
    if (FocusCoordinator *coordinator = focusCoordinator())
        coordinator->openIslandFromKeyboard();
}

} // namespace quillmark
