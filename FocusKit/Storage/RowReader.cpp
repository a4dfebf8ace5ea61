#include "FocusKit/Storage/RowReader.h"

#include "FocusKit/Storage/Connection.h"

#include <sqlite3.h>

namespace focuskit {

void RowReader::Finalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

RowReader::RowReader(Connection &db, const char *sql, std::initializer_list<double> arguments)
    : m_db(db.handle())
    , m_sql(sql)
{
    sqlite3_stmt *statement = nullptr;
    const int prepared = sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
    m_statement.reset(statement);
    if (prepared != SQLITE_OK)
        fail();
    int index = 1;
    for (double argument : arguments)
        if (sqlite3_bind_double(statement, index++, argument) != SQLITE_OK)
            fail();
}

RowReader::~RowReader() = default;

bool RowReader::next()
{
    const int result = sqlite3_step(m_statement.get());
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        fail();
    return false;
}

bool RowReader::isNull(int column) const
{
    return sqlite3_column_type(m_statement.get(), column) == SQLITE_NULL;
}

double RowReader::real(int column) const
{
    return sqlite3_column_double(m_statement.get(), column);
}

qint64 RowReader::integer(int column) const
{
    return sqlite3_column_int64(m_statement.get(), column);
}

const QString &RowReader::text(int column)
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement.get(), column));
    const std::string_view view(bytes ? bytes : "", std::size_t(sqlite3_column_bytes(m_statement.get(), column)));
    auto found = m_texts.find(view);
    if (found == m_texts.end())
        found = m_texts.emplace(std::string(view), QString::fromUtf8(view.data(), qsizetype(view.size()))).first;
    return found->second;
}

std::optional<QString> RowReader::optionalText(int column)
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

void RowReader::fail() const
{
    // read the codes at once, before any other call on the connection replaces them
    throw DatabaseError::fromConnection(m_db, QString::fromUtf8(m_sql));
}

void RowReader::throwUnknownCase(int column, const QString &stored) const
{
    throw DecodingError(QStringLiteral("Column %1 of `%2` holds \"%3\", which names no case")
                            .arg(QString::fromUtf8(sqlite3_column_name(m_statement.get(), column)),
                                 QString::fromUtf8(m_sql), stored));
}

} // namespace focuskit
