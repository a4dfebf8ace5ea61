#include "App/Shell/DataFile/DataFileHealth.h"

#include "App/Platform/NotificationSink.h"
#include "App/Shared/Text/StorageFailure.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <QLoggingCategory>

#include <utility>

namespace quillmark {

namespace {

Q_LOGGING_CATEGORY(lcDataFile, "quillmark.shell.datafile")

}

DataFileHealth::DataFileHealth(File file, NotificationSink &notifications, QObject *parent)
    : QObject(parent)
    , m_file(std::move(file))
    , m_notifications(notifications)
{
}

void DataFileHealth::changeState(const std::function<void()> &change)
{
    const QString before = warning();
    change();
    if (warning() != before)
        Q_EMIT warningChanged();
}

QString DataFileHealth::warning() const
{
    if (m_fileGone)
        return StorageFailure::dataFileGoneNotice();
    switch (m_holdup) {
    case RecordingHoldup::none:
        return {};
    case RecordingHoldup::fileHeld:
        return StorageFailure::fileHeldNotice();
    case RecordingHoldup::diskFull:
        return StorageFailure::diskFullNotice();
    }
    Q_UNREACHABLE();
}

void DataFileHealth::checkDataFile()
{
    const bool gone = !m_file.inPlace();
    changeState([&] { m_fileGone = gone; });
    // Once a process: the island keeps saying it while the file is gone.
    if (gone && !std::exchange(m_fileGoneReported, true)) {
        qCWarning(lcDataFile).noquote() << QStringLiteral("[Quillmark] the data file is no longer at its path");
        m_notifications.post(tr("Quillmark\u2019s data file is gone"),
                             StorageFailure::dataFileGoneNotice());
    }
    if (const std::optional<QString> log = m_file.setAsideLog(); log && !std::exchange(m_setAsideReported, true))
        m_notifications.post(tr("Quillmark kept a log file apart"),
                             StorageFailure::setAsideLogNotice(*log));
}

void DataFileHealth::followHoldup(RecordingHoldup holdup)
{
    const RecordingHoldup before = m_holdup;
    changeState([&] { m_holdup = holdup; });
    // Once for each holdup, and once when what waited is written, wherever the user looks: the
    // island says it only when opened.
    if (holdup == before)
        return;
    switch (holdup) {
    case RecordingHoldup::diskFull:
        qCWarning(lcDataFile).noquote() << QStringLiteral("[Quillmark] the disk is full; recording waits in memory");
        m_notifications.post(tr("The disk is full"), StorageFailure::diskFullNotice());
        return;
    case RecordingHoldup::fileHeld:
        qCWarning(lcDataFile).noquote()
            << QStringLiteral("[Quillmark] another program holds the data file; recording waits in memory");
        m_notifications.post(tr("Quillmark\u2019s data file is in use"), StorageFailure::fileHeldNotice());
        return;
    case RecordingHoldup::none:
        qCInfo(lcDataFile).noquote() << QStringLiteral("[Quillmark] the data file takes what waited again");
        m_notifications.post(tr("Quillmark saved what it kept"), before == RecordingHoldup::diskFull
                                                                     ? StorageFailure::diskRoomAgainNotice()
                                                                     : StorageFailure::fileFreeAgainNotice());
        return;
    }
}

void DataFileHealth::reportDamageOnce(const focuskit::DatabaseError &error)
{
    // The file is kept as it is; the text says where it is and how to recover a copy. Once a
    // process is enough: the next launch finds the damage again.
    if (std::exchange(m_damageReported, true))
        return;
    m_notifications.post(tr("Quillmark\u2019s database is damaged"), QString::fromUtf8(error.what()));
}

} // namespace quillmark
