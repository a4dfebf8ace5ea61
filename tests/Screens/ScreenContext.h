#pragma once

#include "App/Goals/GoalEditorModel.h"
#include "App/Planner/IslandWorkPickerModel.h"
#include "FocusKit/Rollups/Calendar.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QQmlEngine;

namespace focuskit {
class AppDatabase;
}

namespace quillmark {
class AppModel;
class BrowserConsentStore;
class DashboardModel;
class FakeBrowserAccessibility;
class FocusCoordinator;
class LaunchAtLogin;
class FocusModel;
class PermissionsModel;
class QuickWindowFactory;
class Settings;
}

namespace quillmark::screens {

/** The names that come from outside the database: installed apps' desktop-entry names, the name
    of the browser the privacy and onboarding rows list first, and the update feed's version. */
struct OutsideNames
{
    /** Desktop entries beside the demo's own: ID and Name=. */
    std::vector<std::pair<QString, QByteArray>> apps;
    QByteArray firefoxName = "Firefox ESR";
    QString updateVersion = QStringLiteral("1.2");
};

/**
 * What screens are built from: the one engine, the demo database at its fixed moment, the real
 * window factory, and the application's models over them, each made on first use. The desktop
 * sources behind the permissions model are fixed fakes, so every run shows the same switches, and
 * the factory's windows see reduce motion on, so none is grabbed half way through an animation.
 */
class ScreenContext
{
public:
    ScreenContext(QQmlEngine &engine, focuskit::AppDatabase &database, focuskit::Calendar calendar,
                  OutsideNames names = {});
    ~ScreenContext();

    QQmlEngine &engine;
    focuskit::AppDatabase &database;
    const focuskit::Calendar calendar;
    const OutsideNames names;

    QuickWindowFactory &windows();
    /** App names and installed apps from the demo's applications, not this machine's. */
    GoalEditorModel::Services goalServices();
    /** The same apps for the work picker, at the demo database's moment. */
    WorkPickerSources workPickerSources();
    Settings &settings();
    FocusModel &focus();
    DashboardModel &dashboard();
    AppModel &app();
    PermissionsModel &permissions();
    LaunchAtLogin &launchAtLogin();
    /** Behind every browser's permission status. */
    BrowserConsentStore &consents();
    FakeBrowserAccessibility &accessibility();
    /** Why the coordinator's tracking cannot see the desktop; none (the default) when it can. */
    void setTrackingUnavailableReason(std::optional<QString> reason);
    /** A coordinator over the demo database whose tracking sees nothing, whose windows and island
        are records, for views that reach the coordinator (the settings panes). */
    FocusCoordinator &coordinator();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

/** Processes events until the model's last asked snapshot (built on its worker) has arrived, so a
    screen shows it rather than the loading state. */
void waitForLoad(const DashboardModel &model);

} // namespace quillmark::screens
