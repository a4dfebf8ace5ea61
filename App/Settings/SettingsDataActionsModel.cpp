#include "App/Settings/SettingsDataActionsModel.h"

#include "App/Shell/FocusCoordinator.h"
#include "App/Shell/Settings.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Facade/CompactionError.h"
#include "App/Shared/StorageFailure.h"


#include <exception>
#include <optional>

namespace quillmark {

const QString SettingsDataActionsModel::nothingToDeleteText = QStringLiteral("Nothing to delete yet.");
const QString SettingsDataActionsModel::deletedText =
    QStringLiteral("Deleted. Tracking is off until you turn it back on.");

SettingsDataActionsModel::SettingsDataActionsModel(Settings &settings, CoordinatorLookup coordinator, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_coordinator(std::move(coordinator))
{
}

void SettingsDataActionsModel::setConfirming(bool on)
{
    if (on == m_confirming)
        return;
    m_confirming = on;
    Q_EMIT confirmingChanged();
}

void SettingsDataActionsModel::deleteEverything()
{
    setConfirming(false);
    FocusCoordinator *coordinator = m_coordinator ? m_coordinator() : nullptr;
    if (!coordinator) {
        setResult(nothingToDeleteText);
        return;
    }
    focuskit::AppDatabase &database = coordinator->model().database();
    std::optional<QString> compactionFailure;
    try {
        database.deleteEverything();
    } catch (const focuskit::CompactionError &error) {
        compactionFailure = StorageFailure::report(QStringLiteral("Deleted, but Quillmark couldn't compact its data file."), error);
    } catch (const std::exception &error) {
        setResult(StorageFailure::report(StorageAction::deleteEverything, error), true);
        return;
    }

    // The rows are gone: nothing may keep recording or showing them. Stored directly, so the
    // coordinator's tracking callback does not run; the engine is stopped here instead.
    m_settings.setTrackingEnabled(false);
    coordinator->engine().stop(database.now());
    coordinator->permissions().refresh();
    coordinator->model().refresh();
    coordinator->reloadViews();

    if (compactionFailure)
        setResult(*compactionFailure
                      + QStringLiteral(" Erased records may remain in it until the next delete. Tracking is off until "
                                       "you turn it back on."),
                  true);
    else
        setResult(deletedText);
}

void SettingsDataActionsModel::setResult(const QString &text, bool failed)
{
    if (text == m_result && failed == m_resultFailed)
        return;
    m_result = text;
    m_resultFailed = failed;
    Q_EMIT resultChanged();
}

} // namespace quillmark
