#include "FocusKit/Storage/Files/DatabaseFile.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Files/FileFailure.h"
#include "FocusKit/Storage/Files/LogOwnership.h"
#include "FocusKit/Storage/Schema/Migrator.h"
#include "FocusKit/Storage/Files/PrivateFiles.h"
#include "FocusKit/Storage/Schema/Schema.h"

#include <QFile>

#include <cerrno>

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace focuskit::DatabaseFile {

namespace {

// SQLite would create the file with 0644 less the umask; made here first, it is private from the
// start, and SQLite gives the -wal and -shm files the mode of the database file.
void createPrivately(const QString &path)
{
    if (!PrivateFiles::ensureFile(path))
        throw FileFailure::databaseError(errno, QStringLiteral("Cannot create the file"), path);
}

[[noreturn]] void refuseForeign(const QString &path)
{
    throw DatabaseFileError(QStringLiteral("%1 is not a Quillmark database. Quillmark has left it untouched; move it "
                                           "elsewhere and Quillmark will start a new database in its place.")
                                .arg(path));
}

// Decides from a connection that only reads whether the file may be opened for writing.
void checkOwnership(const QString &path)
{
    Connection db = Connection::openFileReadOnly(path);
    qint64 applicationId = 0;
    bool hasTables = false;
    try {
        applicationId = db.scalar(QStringLiteral("PRAGMA application_id")).toLongLong();
        hasTables = !db.scalar(QStringLiteral("SELECT 1 FROM sqlite_schema LIMIT 1")).isNull();
    } catch (const DatabaseError &error) {
        if (error.primaryCode() == SQLITE_NOTADB) // not an SQLite file at all
            refuseForeign(path);
        throw;
    }
    // Files written before the application id was stamped carry 0.
    if (applicationId != 0 && applicationId != Schema::applicationId)
        refuseForeign(path);
    if (!hasTables)
        return; // empty: it becomes a new database
    const std::optional<QStringList> recorded = Migrator::recordedIdentifiers(db);
    if (!recorded)
        refuseForeign(path);
    const QStringList known = Schema::identifiers();
    for (const QString &identifier : *recorded) {
        if (!known.contains(identifier))
            throw DatabaseFileError(
                QStringLiteral("%1 was written by a newer version of Quillmark. Quillmark has left it untouched; "
                               "update Quillmark to open it.")
                    .arg(path));
    }
}

} // namespace

Connection open(const QString &path, std::optional<QString> *setAsideLog)
{
    // Before anything reads the file: even a read-only connection would replay the log into it.
    const std::optional<QString> setAside = LogOwnership::setAsideForeignLog(path);
    if (setAsideLog)
        *setAsideLog = setAside;
    createPrivately(path);
    checkOwnership(path);
    LogOwnership::recordOwner(path);
    // An earlier build or the user may have left them readable by others.
    for (const char *suffix : {"", "-wal", "-shm"})
        PrivateFiles::tighten(path + QLatin1String(suffix));
    Connection db = Connection::openFileUnchanged(path);
    // A write-protected file opens read-only without an error; say so now, not at the first write.
    if (db.isReadOnly())
        throw DatabaseError(SQLITE_READONLY, SQLITE_READONLY, QStringLiteral("The file is write-protected"), {}, path);
    db.useWriteAheadLog();
    return db;
}

std::optional<FileIdentity> identityOf(const QString &path)
{
    return identityOf(QFile::encodeName(path));
}

std::optional<FileIdentity> identityOf(const QByteArray &encodedPath)
{
    struct statx status {};
    if (::statx(AT_FDCWD, encodedPath.constData(), 0, STATX_INO | STATX_BTIME, &status) != 0)
        return std::nullopt;
    const qint64 bornNs = (status.stx_mask & STATX_BTIME)
        ? qint64(status.stx_btime.tv_sec) * 1000000000 + status.stx_btime.tv_nsec
        : 0;
    return FileIdentity{makedev(status.stx_dev_major, status.stx_dev_minor), status.stx_ino, bornNs};
}

void checkIntact(Connection &db)
{
    const QString verdict = db.scalar(QStringLiteral("PRAGMA quick_check")).toString();
    if (verdict != QLatin1String("ok"))
        throw DatabaseError(SQLITE_CORRUPT, SQLITE_CORRUPT, verdict, QStringLiteral("PRAGMA quick_check"),
                            QString::fromUtf8(sqlite3_db_filename(db.handle(), "main")));
}

} // namespace focuskit::DatabaseFile
