#include "App/Settings/SettingsDataActionsModel.h"

#include "App/Shell/FocusCoordinator.h"
#include "App/Shell/Settings.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Facade/CompactionError.h"

#include <QLoggingCategory>

#include <exception>
#include <optional>

Q_LOGGING_CATEGORY(lcSettingsData, "quillmark.storage")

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
        qCWarning(lcSettingsData) << "compacting after the delete failed:" << error.cause().detail();
        compactionFailure = QString::fromUtf8(error.what());
    } catch (const std::exception &error) {
        qCWarning(lcSettingsData) << "deleting everything failed:" << error.what();
        setResult(QStringLiteral("Could not delete: ") + QString::fromUtf8(error.what()), true);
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
        setResult(QStringLiteral("Deleted, but the file could not be compacted: ") + *compactionFailure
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
