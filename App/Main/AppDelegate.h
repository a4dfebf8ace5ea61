#pragma once

#include "App/Main/CommandLine.h"
#include "App/Main/QuickWindowHandle.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

class QGuiApplication;
class QQmlEngine;

namespace quillmark {

class AppModel;
class AppServices;
class FocusCoordinator;
class FontWarmUp;
class SessionBusInstance;
class SessionEndWatch;
class Settings;
class SharedFocusCoordinator;
class SharedFocusStack;
class StartupModel;
class UpdateChecker;

/**
 * The composition root: the application object, the settings, the one QML engine, the desktop
 * services, the update checker, the application's own windows (onboarding, settings) and the
 * launch sequence that builds the focus interface.
 *
 * Teardown goes the other way: the coordinator first, then the focus stack, then the services
 * they used, the engine, and the application object last. Main thread only.
 */
class AppDelegate
{
public:
    /** Whether the application shows itself as a regular one: only until onboarding finished.
        Linux has no Dock to hide from, so it is only kept, for tests to read. */
    enum class ActivationPolicy { regular, accessory };

    /** While another program holds the data file at start, the start-up window says Quillmark waits
        for it, and the launch is tried again this often for this long, then every heldRetryMs until
        the file is free. */
    static constexpr int openRetryMs = 500;
    static constexpr int openWaitMs = 8000;
    static constexpr int heldRetryMs = 2000;
    /** A launch ends with this status when Quillmark already runs with another data file (the
        user's own, or the development one) than the launch asked for. */
    static constexpr int otherDataFileExitCode = 3;

    AppDelegate(int &argc, char **argv, const CommandLine &commandLine);
    ~AppDelegate();
    AppDelegate(const AppDelegate &) = delete;
    AppDelegate &operator=(const AppDelegate &) = delete;

    /** Hands over to a running Quillmark when there is one (exit 0); otherwise runs the launch
        sequence and the event loop. The process's exit status. */
    int run();

    [[nodiscard]] ActivationPolicy activationPolicy() const { return m_policy; }
    /** The focus interface's coordinator once it is built; never builds it. */
    [[nodiscard]] FocusCoordinator *focusCoordinator() const;
    /** A new onboarding window; none when the focus interface cannot be built. */
    void openOnboardingWindow();
    /** A new settings window (each request opens one more). */
    void openSettingsWindow();

private:
    void launch();
    /** Whether onboarding finished on an earlier start, as the settings say or, where they cannot
        be saved, as the data file's records show. */
    bool onboardedBefore();
    void setUpFocusInterface();
    /** The focus interface could not be built: waits and tries again while the file is busy, for as
        long as it is, else says why in the start-up window. */
    void handleStartFailure();
    /** The start-up window with its model, opened on first use. */
    StartupModel &startupWindow();
    void finishOnboarding(QuickWindowHandle *window);
    /** Keeps an onboarding or settings window until it closes, then lets it go. */
    void keepAuxiliaryWindow(std::unique_ptr<QuickWindowHandle> window);
    /** A second launch asked for us: bring onboarding forward, else expand the island; then
        complete the launch's token. */
    void activate(const std::optional<QByteArray> &launchId);
    /** Closes the open activity interval as of `secondsAgo` before now; tracking stops. */
    void stopTracking(double secondsAgo);

    // Read before the application, which takes the startup id out of the environment.
    QVariantMap m_launchData;
    std::unique_ptr<QGuiApplication> m_application;
    // Its thread ends before the application does.
    std::unique_ptr<FontWarmUp> m_fontWarmUp;
    bool m_development = false;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<UpdateChecker> m_updater;
    // after the services: its tab poller reads through them, so it goes first
    std::unique_ptr<SharedFocusStack> m_focusStack;
    std::unique_ptr<SharedFocusCoordinator> m_coordinator;
    std::unique_ptr<SessionBusInstance> m_instance;
    std::unique_ptr<SessionEndWatch> m_sessionEnd;
    std::vector<std::unique_ptr<QuickWindowHandle>> m_auxWindows;
    QList<QPointer<QuickWindowHandle>> m_onboardingWindows;
    std::unique_ptr<StartupModel> m_startup;
    std::unique_ptr<QuickWindowHandle> m_startupWindow;
    QTimer m_openRetry;
    QElapsedTimer m_busySince; // valid while waiting for a busy data file
    ActivationPolicy m_policy = ActivationPolicy::regular;
};

} // namespace quillmark
