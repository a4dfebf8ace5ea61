#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

struct sqlite3;

namespace focuskit {

/** An error reported by SQLite, with its primary and extended result codes and its message.
    `what()` is the text a model shows as its last error: for a damaged file, a busy file, a full disk
    or a file that cannot be written it says so in plain words, naming `file` (the database's path,
    empty for an in-memory one) and what to do; otherwise it is `detail()`. `detail()` always carries
    the codes, SQLite's message and the statement, for the log. */
class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(int primaryCode, int extendedCode, const QString &message, const QString &sql = {},
                  const QString &file = {});

    /** The connection's last error, with the path of its main database as `file`. Call it at once:
        any other call on the connection overwrites the error. A null `db` means memory ran out. */
    static DatabaseError fromConnection(sqlite3 *db, const QString &sql = {});
    /** An error of our own layer (misuse such as a nested transaction), with SQLITE_MISUSE codes. */
    static DatabaseError misuse(const QString &message);

    [[nodiscard]] int primaryCode() const { return m_primaryCode; }
    [[nodiscard]] int extendedCode() const { return m_extendedCode; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] QString sql() const { return m_sql; }
    [[nodiscard]] QString detail() const { return m_detail; }
    /** The plain-words text of `what()`, or empty when the error has none (then `what()` is `detail()`). */
    [[nodiscard]] QString plainWords() const { return m_plainWords; }
    /** SQLite found the file damaged (SQLITE_CORRUPT, or a header that no longer reads as a database). */
    [[nodiscard]] bool isDamage() const;
    /** Another connection held a lock for longer than the short wait. */
    [[nodiscard]] bool isBusy() const;
    /** The disk had no room for the write (SQLITE_FULL). */
    [[nodiscard]] bool isDiskFull() const;
    /** The file cannot be written: write-protected, not the user's, or not openable for writing.
        False for a file that was moved away (isFileGone). */
    [[nodiscard]] bool isReadOnly() const;
    /** SQLite noticed that the file was moved or deleted since it was opened. */
    [[nodiscard]] bool isFileGone() const;

private:
    DatabaseError(int primaryCode, int extendedCode, const QString &message, const QString &sql, const QString &detail,
                  const QString &plainWords);

    int m_primaryCode;
    int m_extendedCode;
    QString m_message;
    QString m_sql;
    QString m_detail;
    QString m_plainWords;
};

/** A row that does not fit its record: a missing column, a NULL in a non-optional field,
    a value of the wrong type, or an enumeration text that names no case. */
class DecodingError : public std::runtime_error
{
public:
    explicit DecodingError(const QString &message);
};

/** An update or a lookup that required a row that does not exist. */
class RecordNotFound : public std::runtime_error
{
public:
    explicit RecordNotFound(const QString &message);
};

/** A database file that Quillmark must not or cannot use: not a Quillmark database, written by a newer
    build, or failing at open. `what()` is for the user; nothing has been written to the file.
    A failure at open keeps the database error it came from as `cause()` (busy, full, ...). */
class DatabaseFileError : public std::runtime_error
{
public:
    explicit DatabaseFileError(const QString &message, std::optional<DatabaseError> cause = std::nullopt);

    [[nodiscard]] const std::optional<DatabaseError> &cause() const { return m_cause; }

private:
    std::optional<DatabaseError> m_cause;
};

/** A database location that cannot be resolved: a refused name, or a folder that cannot be created. */
class DatabaseLocationError : public std::runtime_error
{
public:
    explicit DatabaseLocationError(const QString &message);
};

} // namespace focuskit
