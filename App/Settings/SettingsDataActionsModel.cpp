#include "App/Settings/SettingsDataActionsModel.h"

#include "App/Shell/Coordinator/FocusCoordinator.h"
#include "App/Shell/Settings/Settings.h"
#include "FocusKit/Facade/CompactionError.h"
#include "App/Shared/Text/StorageFailure.h"

#include <exception>

namespace quillmark {

QString SettingsDataActionsModel::nothingToDeleteText()
{
    return tr("Nothing to delete yet.");
}

QString SettingsDataActionsModel::deletingText()
{
    return tr("Deleting\u2026");
}

QString SettingsDataActionsModel::deletedText()
{
    return tr("Deleted. Tracking is off until you turn it back on.");
}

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
    if (m_deleting)
        return;
    FocusCoordinator *coordinator = m_coordinator ? m_coordinator() : nullptr;
    if (!coordinator) {
        setResult(nothingToDeleteText());
        return;
    }
    if (coordinator->eraser().isRunning()) // started from another settings window
        return;
    setDeleting(true);
    setResult(deletingText());
    // Connected after the coordinator's own handler, which has read the views again by then.
    const EverythingEraser *eraser = &coordinator->eraser();
    connect(eraser, &EverythingEraser::finished, this, [this, eraser] { eraseEnded(eraser->failure()); },
            Qt::SingleShotConnection);
    coordinator->deleteEverything();
}

void SettingsDataActionsModel::eraseEnded(const std::exception_ptr &failure)
{
    setDeleting(false);
    try {
        if (failure)
            std::rethrow_exception(failure);
        setResult(deletedText());
    } catch (const focuskit::CompactionError &error) {
        setResult(StorageFailure::report(tr("Deleted, but Quillmark couldn't compact its data file."), error) + u' '
                      + tr("Erased records may remain in it until the next delete. Tracking is off until you turn it "
                           "back on."),
                  true);
    } catch (const std::exception &error) {
        setResult(StorageFailure::report(StorageAction::deleteEverything, error), true);
    }
}

void SettingsDataActionsModel::setDeleting(bool on)
{
    if (on == m_deleting)
        return;
    m_deleting = on;
    Q_EMIT deletingChanged();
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
