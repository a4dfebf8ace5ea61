#pragma once

#include "App/Planner/IslandWorkPickerModel.h"
#include "App/Platform/Session/DesktopSession.h"
#include "App/Shell/Windows/IslandHost.h"

#include <QString>

#include <memory>
#include <vector>

class QQmlComponent;
class QQmlEngine;
class QQuickView;

namespace quillmark {

class IslandPanel;
class IslandViewModel;
class IslandWindow;
class MotionPreference;
class PlannerContext;
class SessionStateMonitor;
class Settings;

/**
 * The real island: FocusIslandView in a transparent Qt Quick window that X11IslandWindow keeps
 * unmanaged at the top of the primary screen, laid out by IslandPanel over IslandViewModel.
 * Created once by install(); everything before it does nothing. Main thread only.
 */
class QuickIslandHost : public IslandHost
{
public:
    /** None of the arguments is owned; all outlive the host. session: the kind DesktopSession
        tells. lockState may be null. contactDomain: the product site's domain, empty while there
        is none. */
    QuickIslandHost(QQmlEngine &engine, DesktopSession::Kind session, const SessionStateMonitor *lockState,
                    MotionPreference &motion, QString contactDomain);
    ~QuickIslandHost() override;

    /** Where the island's planner reads settings, apps and the time; call before install().
        Without it the island shows no planner. */
    void setPlannerSources(Settings &settings, WorkPickerSources sources);

    void install(FocusModel &model, DailyShipModel &cargo, Actions actions) override;
    void layout() override;
    void expand() override;
    void collapse() override;
    void focusFirstControl() override;
    void focusRunningSession() override;
    void announce(const QString &sentence) override;
    void afterFirstFrame(QObject *context, Action action) override;

    /** Starts loading the island's view on the engine's loader thread; hold the result until
        install(), which then finds the view's types loaded or takes over the load where it is.
        The loader's work then runs while the start makes its services and opens the data file. */
    [[nodiscard]] static std::unique_ptr<QQmlComponent> startLoadingView(QQmlEngine &engine);

    /** The island's window once installed; null before. */
    [[nodiscard]] QQuickView *view() const { return m_view.get(); }

private:
    /** Loads the opened island's files on the engine's loader thread, after the first frame. */
    void loadOpenedParts();
    std::unique_ptr<QQmlComponent> loadInBackground(QLatin1String file);

    QQmlEngine &m_engine;
    DesktopSession::Kind m_session;
    const SessionStateMonitor *m_lockState;
    MotionPreference &m_motion;
    QString m_contactDomain;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<IslandWindow> m_window;
    std::unique_ptr<IslandPanel> m_panel;
    std::unique_ptr<IslandViewModel> m_viewModel;
    Settings *m_settings = nullptr;
    WorkPickerSources m_plannerSources;
    std::unique_ptr<PlannerContext> m_planner;
    // Held so their types stay loaded for the island's first opening.
    std::vector<std::unique_ptr<QQmlComponent>> m_openedParts;
};

} // namespace quillmark
