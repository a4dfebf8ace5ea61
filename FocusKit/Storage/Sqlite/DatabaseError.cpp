#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <sqlite3.h>

namespace focuskit {

namespace {
QString technical(int extendedCode, const QString &message, const QString &sql)
{
    QString text = QStringLiteral("SQLite error %1: %2").arg(extendedCode).arg(message);
    if (!sql.isEmpty())
        text += QStringLiteral(" - while executing `%1`").arg(sql);
    return text;
}

QString named(const QString &file)
{
    return file.isEmpty() ? QStringLiteral("The Quillmark database") : QStringLiteral("The Quillmark database %1").arg(file);
}

// The errors a user can act on get words instead of codes; the codes stay in `detail()`.
QString plainWordsFor(int primaryCode, const QString &file)
{
    switch (primaryCode) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return named(file) + QStringLiteral(
                   " is damaged. Quillmark has kept the file as it is. Quit Quillmark, recover a copy of it "
                   "with the sqlite3 shell as the README describes, and put the copy in its place.");
    case SQLITE_BUSY:
        return named(file) + QStringLiteral(" is in use by another program. Close that program and try again.");
    case SQLITE_FULL:
        return named(file) + QStringLiteral(" cannot grow: the disk is full. Free some space and try again.");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return named(file) + QStringLiteral(
                   " cannot be opened for writing. Check that the file and its folder belong to you and are writable.");
    default:
        return {};
    }
}
} // namespace

DatabaseError::DatabaseError(int primaryCode, int extendedCode, const QString &message, const QString &sql,
                             const QString &file)
    : DatabaseError(primaryCode, extendedCode, message, sql, technical(extendedCode, message, sql),
                    plainWordsFor(primaryCode, file))
{
}

DatabaseError::DatabaseError(int primaryCode, int extendedCode, const QString &message, const QString &sql,
                             const QString &detail, const QString &plainWords)
    : std::runtime_error((plainWords.isEmpty() ? detail : plainWords).toStdString())
    , m_primaryCode(primaryCode)
    , m_extendedCode(extendedCode)
    , m_message(message)
    , m_sql(sql)
    , m_detail(detail)
    , m_plainWords(plainWords)
{
}

bool DatabaseError::isDamage() const
{
    return m_primaryCode == SQLITE_CORRUPT || m_primaryCode == SQLITE_NOTADB;
}

bool DatabaseError::isBusy() const
{
    return m_primaryCode == SQLITE_BUSY;
}

bool DatabaseError::isDiskFull() const
{
    return m_primaryCode == SQLITE_FULL;
}

bool DatabaseError::isReadOnly() const
{
    return !isFileGone()
        && (m_primaryCode == SQLITE_READONLY || m_primaryCode == SQLITE_PERM || m_primaryCode == SQLITE_CANTOPEN);
}

bool DatabaseError::isFileGone() const
{
    return m_extendedCode == SQLITE_READONLY_DBMOVED;
}

DatabaseError DatabaseError::fromConnection(sqlite3 *db, const QString &sql)
{
    if (!db)
        return DatabaseError(SQLITE_NOMEM, SQLITE_NOMEM, QStringLiteral("out of memory"), sql);
    // Read the codes first: any later call on the connection overwrites them.
    const int extended = sqlite3_extended_errcode(db);
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    const char *file = sqlite3_db_filename(db, "main");
    return DatabaseError(extended & 0xff, extended, message, sql, file ? QString::fromUtf8(file) : QString());
}

DatabaseError DatabaseError::misuse(const QString &message)
{
    return DatabaseError(SQLITE_MISUSE, SQLITE_MISUSE, message);
}

DecodingError::DecodingError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

RecordNotFound::RecordNotFound(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

DatabaseFileError::DatabaseFileError(const QString &message, std::optional<DatabaseError> cause)
    : std::runtime_error(message.toStdString())
    , m_cause(std::move(cause))
{
}

DatabaseLocationError::DatabaseLocationError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

} // namespace focuskit
