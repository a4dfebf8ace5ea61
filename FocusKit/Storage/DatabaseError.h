#pragma once

#include <QString>

#include <stdexcept>

namespace focuskit {

/// An error reported by SQLite, with its primary and extended result codes and its message.
/// `what()` is the text a model shows as its last error.
class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(int primaryCode, int extendedCode, const QString &message, const QString &sql = {});

    /// An error of our own layer (misuse such as a nested transaction), with SQLITE_MISUSE codes.
    static DatabaseError misuse(const QString &message);

    [[nodiscard]] int primaryCode() const { return m_primaryCode; }
    [[nodiscard]] int extendedCode() const { return m_extendedCode; }
    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] QString sql() const { return m_sql; }

private:
    int m_primaryCode;
    int m_extendedCode;
    QString m_message;
    QString m_sql;
};

/// A row that does not fit its record: a missing column, a NULL in a non-optional field,
/// a value of the wrong type, or an enumeration text that names no case.
class DecodingError : public std::runtime_error
{
public:
    explicit DecodingError(const QString &message);
};

/// An update or a lookup that required a row that does not exist.
class RecordNotFound : public std::runtime_error
{
public:
    explicit RecordNotFound(const QString &message);
};

/// A database location that cannot be resolved: a refused name, or a folder that cannot be created.
class DatabaseLocationError : public std::runtime_error
{
public:
    explicit DatabaseLocationError(const QString &message);
};

} // namespace focuskit
