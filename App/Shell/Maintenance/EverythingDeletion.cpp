#include "App/Shell/Maintenance/EverythingDeletion.h"

#include "App/Platform/NotificationSink.h"
#include "App/Shell/Maintenance/MaintenanceLog.h"
#include "App/Shell/Models/FocusModel.h"
#include "App/Shell/Settings/Settings.h"
#include "App/Tracking/TrackingEngine.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Facade/CompactionError.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace quillmark {

EverythingDeletion::EverythingDeletion(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_eraser(m_deps.engine.database())
{
    connect(&m_eraser, &EverythingEraser::finished, this, &EverythingDeletion::ended);
}

EverythingDeletion::~EverythingDeletion()
{
    m_deps.settings.setTrackingOffByErase(false);
}

void EverythingDeletion::start()
{
    if (m_eraser.isRunning())
        return;
    // The engine writes on every switch; stopped, it neither waits on the erase's connection nor
    // records anything the erase would have to take away. Stored directly, so the permissions'
    // tracking callback does not run.
    // The switch as it was goes into the file first: a program killed halfway finds it at the
    // next start and settles the state from what the erase left (finishInterrupted).
    m_deps.settings.setTrackingBeforeErase(m_deps.settings.trackingEnabled());
    m_deps.settings.setTrackingEnabled(false);
    m_deps.engine.stop(m_deps.model.database().now());
    // What the file refused so far would otherwise be written into the erased file after it.
    m_deps.engine.setAsideForErase();
    m_eraser.start();
}

bool EverythingDeletion::finishInterrupted()
{
    const std::optional<bool> trackingBefore = m_deps.settings.trackingBeforeErase();
    if (!trackingBefore) {
        if (!m_deps.settings.trackingOffByErase())
            return false;
        // The delete ended, and the program with it before it could end in order: a glimpse of the
        // outcome in the settings window at most.
        m_deps.settings.setTrackingOffByErase(false);
        if (!m_deps.settings.trackingEnabled()) {
            qCWarning(lcMaintenance).noquote()
                << QStringLiteral("[Quillmark] Quillmark stopped just after the last delete; tracking is off since then");
            tellErased();
        }
        return true;
    }
    bool erased = false;
    try {
        erased = !m_deps.model.database().holdsRecords();
    } catch (const std::exception &error) {
        // Unreadable now: leave the question for a start that can read the file.
        qCWarning(lcMaintenance).noquote() << QStringLiteral("[Quillmark] cannot tell whether the last delete finished: ")
                + QString::fromUtf8(error.what());
        return false;
    }
    if (erased) {
        // The erase committed before the program stopped: say so, and tracking stays off as a
        // finished delete leaves it.
        qCWarning(lcMaintenance).noquote() << QStringLiteral("[Quillmark] the last delete finished before Quillmark stopped");
        m_deps.settings.setTrackingEnabled(false);
        tellErased();
    } else {
        // Nothing was erased: everything is as it was before the delete, tracking included.
        qCWarning(lcMaintenance).noquote() << QStringLiteral("[Quillmark] the last delete was cut short; nothing was deleted");
        m_deps.settings.setTrackingEnabled(*trackingBefore);
    }
    m_deps.settings.setTrackingOffByErase(false);
    m_deps.settings.setTrackingBeforeErase(std::nullopt);
    return true;
}

void EverythingDeletion::tellErased()
{
    m_deps.notifications.post(QCoreApplication::translate("FocusCoordinator", "Everything was deleted"),
                              QCoreApplication::translate("FocusCoordinator", "Quillmark stopped just after deleting "
                                                          "everything it recorded. Tracking is off until you turn "
                                                          "it back on."));
}

void EverythingDeletion::ended()
{
    try {
        if (const std::exception_ptr failure = m_eraser.failure())
            std::rethrow_exception(failure);
    } catch (const focuskit::CompactionError &) {
        // erased all the same
    } catch (const std::exception &) {
        // nothing was erased
        m_deps.engine.finishErase(false);
        const bool trackingBefore = m_deps.settings.trackingBeforeErase().value_or(false);
        m_deps.settings.setTrackingBeforeErase(std::nullopt);
        m_deps.setTrackingEnabled(trackingBefore);
        return;
    }
    m_deps.engine.finishErase(true);
    // kept before the erase's own mark goes: a kill between the two still finds one
    m_deps.settings.setTrackingOffByErase(true);
    m_deps.settings.setTrackingBeforeErase(std::nullopt);
    m_deps.onErased();
}

} // namespace quillmark
