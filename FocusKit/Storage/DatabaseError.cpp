#include "FocusKit/Storage/DatabaseError.h"

#include <sqlite3.h>

namespace focuskit {

namespace {
std::string describe(int extendedCode, const QString &message, const QString &sql)
{
    QString text = QStringLiteral("SQLite error %1: %2").arg(extendedCode).arg(message);
    if (!sql.isEmpty())
        text += QStringLiteral(" - while executing `%1`").arg(sql);
    return text.toStdString();
}
} // namespace

DatabaseError::DatabaseError(int primaryCode, int extendedCode, const QString &message, const QString &sql)
    : std::runtime_error(describe(extendedCode, message, sql))
    , m_primaryCode(primaryCode)
    , m_extendedCode(extendedCode)
    , m_message(message)
    , m_sql(sql)
{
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

DatabaseLocationError::DatabaseLocationError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

} // namespace focuskit
