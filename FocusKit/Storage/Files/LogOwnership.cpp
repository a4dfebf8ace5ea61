#include "FocusKit/Storage/Files/LogOwnership.h"

#include "FocusKit/Storage/Files/FileFailure.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/StorageLog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace focuskit::LogOwnership {

namespace {

QString logPath(const QString &databasePath)
{
    return databasePath + QStringLiteral("-wal");
}

QString sharedMemoryPath(const QString &databasePath)
{
    return databasePath + QStringLiteral("-shm");
}

QString recordPath(const QString &databasePath)
{
    return databasePath + QStringLiteral("-owner");
}

// The device is left out: some file systems (btrfs subvolumes) number it anew at each mount, and
// a log must still be replayed after the crash and reboot that left it.
QByteArray recordText(const DatabaseFile::FileIdentity &identity)
{
    return QByteArray::number(identity.inode) + ' ' + QByteArray::number(identity.bornNs) + '\n';
}

std::optional<QByteArray> readRecord(const QString &databasePath)
{
    QFile file(recordPath(databasePath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(256);
}

// Renames the log to a free name that says what it is; the caller says why.
QString setAside(const QString &databasePath)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target = logPath(databasePath) + QStringLiteral(".set-aside-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = logPath(databasePath) + QStringLiteral(".set-aside-%1-%2").arg(stamp).arg(n);
    if (::rename(QFile::encodeName(logPath(databasePath)).constData(), QFile::encodeName(target).constData()) != 0)
        throw FileFailure::databaseError(
            errno, QStringLiteral("Cannot set aside %1, the log of another file").arg(logPath(databasePath)), databasePath);
    return target;
}

bool isEmptyOrMissing(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.size() == 0;
}

} // namespace

std::optional<QString> setAsideForeignLog(const QString &databasePath)
{
    if (isEmptyOrMissing(logPath(databasePath)))
        return std::nullopt;
    const std::optional<DatabaseFile::FileIdentity> database = DatabaseFile::identityOf(databasePath);
    if (database) {
        const std::optional<QByteArray> record = readRecord(databasePath);
        if (!record || *record == recordText(*database))
            return std::nullopt;
    }
    const QString target = setAside(databasePath);
    qCWarning(lcStorage).noquote() << "Set aside" << logPath(databasePath) << "as" << target << "because it was written"
                                   << (database ? "for another file" : "for a file that is no longer there");
    return target;
}

void recordOwner(const QString &databasePath)
{
    const std::optional<DatabaseFile::FileIdentity> database = DatabaseFile::identityOf(databasePath);
    if (!database)
        throw FileFailure::databaseError(errno, QStringLiteral("Cannot find the file"), databasePath);
    const QByteArray text = recordText(*database);
    if (readRecord(databasePath) == text)
        return;
    // Written whole or not at all: a torn record would set a sound log aside.
    const QString temporary = recordPath(databasePath) + QStringLiteral(".new");
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    const QString cannotWrite = QStringLiteral("Cannot write the owner of the log, %1").arg(temporary);
    if (fd < 0)
        throw FileFailure::databaseError(errno, cannotWrite, databasePath);
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size() && ::fsync(fd) == 0;
    const int writeError = errno; // before close, which may change it
    ::close(fd);
    const bool renamed = written
        && ::rename(temporaryName.constData(), QFile::encodeName(recordPath(databasePath)).constData()) == 0;
    if (!renamed) {
        const DatabaseError error = FileFailure::databaseError(written ? errno : writeError, cannotWrite, databasePath);
        ::unlink(temporaryName.constData());
        throw error;
    }
}

Companions companionsOf(const QString &databasePath)
{
    return {DatabaseFile::identityOf(databasePath), DatabaseFile::identityOf(logPath(databasePath)),
            DatabaseFile::identityOf(sharedMemoryPath(databasePath))};
}

std::optional<QString> clearAfterClose(const QString &databasePath, const Companions &ours)
{
    const Companions now = companionsOf(databasePath);
    std::optional<QString> setAsideAs;
    if (ours.log && now.log == ours.log) {
        if (isEmptyOrMissing(logPath(databasePath))) {
            QFile::remove(logPath(databasePath));
        } else {
            try {
                setAsideAs = setAside(databasePath);
                qCWarning(lcStorage).noquote() << "Set aside" << logPath(databasePath) << "as" << *setAsideAs
                                               << "because its file is no longer there";
            } catch (const DatabaseError &error) {
                qCWarning(lcStorage).noquote() << error.detail();
            }
        }
    }
    if (ours.sharedMemory && now.sharedMemory == ours.sharedMemory)
        QFile::remove(sharedMemoryPath(databasePath));
    if (ours.database && readRecord(databasePath) == recordText(*ours.database))
        QFile::remove(recordPath(databasePath));
    return setAsideAs;
}

} // namespace focuskit::LogOwnership
