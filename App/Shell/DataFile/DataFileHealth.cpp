#include "App/Shell/DataFile/DataFileNotices.h"

#include "App/Platform/NotificationSink.h"
#include "App/Shared/Text/StorageFailure.h"
#include "App/Shell/Models/FocusModel.h"
#include "FocusKit/Facade/AppDatabase.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <utility>

namespace quillmark {

namespace {

Q_LOGGING_CATEGORY(lcCoordinator, "quillmark.shell.coordinator")

}

DataFileNotices::DataFileNotices(FocusModel &model, NotificationSink &notifications)
    : m_model(model)
    , m_notifications(notifications)
{
}

void DataFileNotices::checkDataFile()
{
    const bool gone = !m_model.database().checkFileInPlace();
    m_model.setDataFileGone(gone);
    // Once a process: the island keeps saying it while the file is gone.
    if (gone && !std::exchange(m_fileGoneReported, true)) {
        qCWarning(lcCoordinator).noquote() << QStringLiteral("[Quillmark] the data file is no longer at its path");
        m_notifications.post(QCoreApplication::translate("FocusCoordinator", "Quillmark\u2019s data file is gone"),
                             StorageFailure::dataFileGoneNotice());
    }
    if (const std::optional<QString> &log = m_model.database().setAsideLog(); log && !std::exchange(m_setAsideReported, true))
        m_notifications.post(QCoreApplication::translate("FocusCoordinator", "Quillmark kept a log file apart"),
                             StorageFailure::setAsideLogNotice(*log));
}

void DataFileNotices::followHoldup(RecordingHoldup holdup)
{
    m_model.setRecordingHoldup(holdup);
    // Once for each holdup, and once when what waited is written, wherever the user looks: the
    // island says it only when opened.
    const RecordingHoldup before = std::exchange(m_holdupReported, holdup);
    if (holdup == before)
        return;
    switch (holdup) {
    case RecordingHoldup::diskFull:
        qCWarning(lcCoordinator).noquote() << QStringLiteral("[Quillmark] the disk is full; recording waits in memory");
        m_notifications.post(QCoreApplication::translate("FocusCoordinator", "The disk is full"),
                             StorageFailure::diskFullNotice());
        return;
    case RecordingHoldup::fileHeld:
        qCWarning(lcCoordinator).noquote()
            << QStringLiteral("[Quillmark] another program holds the data file; recording waits in memory");
        m_notifications.post(QCoreApplication::translate("FocusCoordinator", "Quillmark\u2019s data file is in use"),
                             StorageFailure::fileHeldNotice());
        return;
    case RecordingHoldup::none:
        qCInfo(lcCoordinator).noquote() << QStringLiteral("[Quillmark] the data file takes what waited again");
        m_notifications.post(QCoreApplication::translate("FocusCoordinator", "Quillmark saved what it kept"),
                             before == RecordingHoldup::diskFull ? StorageFailure::diskRoomAgainNotice()
                                                                 : StorageFailure::fileFreeAgainNotice());
        return;
    }
}

void DataFileNotices::reportDamageOnce(const focuskit::DatabaseError &error)
{
    // The file is kept as it is; the text says where it is and how to recover a copy. Once a
    // process is enough: the next launch finds the damage again.
    if (std::exchange(m_damageReported, true))
        return;
    m_notifications.post(QCoreApplication::translate("FocusCoordinator", "Quillmark\u2019s database is damaged"),
                         QString::fromUtf8(error.what()));
}

} // namespace quillmark
