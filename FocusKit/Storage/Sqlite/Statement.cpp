#include "FocusKit/Storage/Sqlite/Statement.h"

#include "FocusKit/Storage/Sqlite/ColumnDecoding.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <sqlite3.h>

namespace focuskit {

void Statement::Finalizer::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

Statement::Statement(sqlite3 *db, const QString &sql)
    : m_db(db)
    , m_sql(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *raw = nullptr;
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &raw, &tail);
    m_statement.reset(raw);
    if (rc != SQLITE_OK)
        fail();
    if (!raw)
        throw DatabaseError::misuse(QStringLiteral("Empty SQL statement"));
    // Only the first statement would run; the rest would be dropped without a word. What is left may
    // only be white space or comments, which prepare to no statement.
    if (const int left = int(utf8.constData() + utf8.size() - tail); left > 0) {
        sqlite3_stmt *extra = nullptr;
        const int extraRc = sqlite3_prepare_v2(db, tail, left, &extra, nullptr);
        sqlite3_finalize(extra);
        if (extraRc != SQLITE_OK || extra)
            throw DatabaseError::misuse(QStringLiteral("More than one SQL statement: %1").arg(sql));
    }
    QStringList columns;
    const int count = sqlite3_column_count(raw);
    for (int i = 0; i < count; ++i)
        columns.append(QString::fromUtf8(sqlite3_column_name(raw, i)));
    m_columns = std::make_shared<const Row::Columns>(std::move(columns));
}

void Statement::bind(const QVariantList &arguments)
{
    sqlite3_stmt *s = m_statement.get();
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    const int expected = sqlite3_bind_parameter_count(s);
    if (arguments.size() != expected)
        throw DatabaseError(SQLITE_RANGE, SQLITE_RANGE,
                            QStringLiteral("Statement takes %1 arguments, %2 given").arg(expected).arg(arguments.size()),
                            m_sql);
    for (int i = 0; i < arguments.size(); ++i) {
        const QVariant &value = arguments[i];
        const int index = i + 1;
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(s, index);
        } else {
            switch (value.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::Short:
                rc = sqlite3_bind_int64(s, index, value.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(s, index, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = value.toByteArray();
                rc = sqlite3_bind_blob64(s, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QString: {
                const QByteArray utf8 = value.toString().toUtf8();
                rc = sqlite3_bind_text64(s, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
                break;
            }
            default:
                throw DatabaseError::misuse(
                    QStringLiteral("Cannot bind a value of type %1").arg(QLatin1String(value.typeName())));
            }
        }
        if (rc != SQLITE_OK)
            fail();
    }
}

void Statement::execute(const QVariantList &arguments)
{
    bind(arguments);
    while (step()) {
    }
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_statement.get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail();
}

Row Statement::row() const
{
    sqlite3_stmt *s = m_statement.get();
    QVariantList values;
    const int count = int(m_columns->names.size());
    values.reserve(count);
    for (int i = 0; i < count; ++i) {
        switch (sqlite3_column_type(s, i)) {
        case SQLITE_INTEGER:
            values.append(QVariant::fromValue<qlonglong>(sqlite3_column_int64(s, i)));
            break;
        case SQLITE_FLOAT:
            values.append(sqlite3_column_double(s, i));
            break;
        case SQLITE_TEXT: {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
            values.append(QString::fromUtf8(text, sqlite3_column_bytes(s, i)));
            break;
        }
        case SQLITE_BLOB: {
            const auto *bytes = static_cast<const char *>(sqlite3_column_blob(s, i));
            values.append(QByteArray(bytes, sqlite3_column_bytes(s, i)));
            break;
        }
        default:
            values.append(QVariant());
        }
    }
    return Row(m_columns, std::move(values));
}

sqlite3_value *Statement::valueOf(int column) const
{
    if (column < 0 || column >= m_columns->names.size())
        throw DecodingError(QStringLiteral("Row has no column at index %1").arg(column));
    // One column call per read: each sqlite3_column_* call looks the column up and checks the
    // handle's error state again, which cost as much as the value over rows of a few numbers. The
    // value is used on this statement's thread only, before the next step.
    return sqlite3_column_value(m_statement.get(), column);
}

int Statement::typeOf(int column) const
{
    return sqlite3_value_type(valueOf(column));
}

bool Statement::isNull(int column) const
{
    return typeOf(column) == SQLITE_NULL;
}

qint64 Statement::integer(int column) const
{
    sqlite3_value *value = valueOf(column);
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_INTEGER)
        return sqlite3_value_int64(value);
    if (type == SQLITE_FLOAT)
        if (const std::optional<qint64> whole = ColumnDecoding::wholeNumber(sqlite3_value_double(value)))
            return *whole;
    throwWrongType(column, type, "an integer");
}

double Statement::real(int column) const
{
    sqlite3_value *value = valueOf(column);
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
        throwWrongType(column, type, "a number");
    return sqlite3_value_double(value);
}

std::optional<double> Statement::optionalReal(int column) const
{
    sqlite3_value *value = valueOf(column);
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL)
        return std::nullopt;
    if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
        throwWrongType(column, type, "a number");
    return sqlite3_value_double(value);
}

bool Statement::boolean(int column) const
{
    sqlite3_value *value = valueOf(column);
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_value_int64(value);
        if (number == 0 || number == 1)
            return number == 1;
    }
    throwWrongType(column, type, "a boolean (0 or 1)");
}

std::string_view Statement::utf8Of(sqlite3_value *value) const
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(value));
    if (!bytes)
        fail(); // out of memory while converting
    return {bytes, std::size_t(sqlite3_value_bytes(value))};
}

const QString &Statement::text(int column)
{
    sqlite3_value *value = valueOf(column);
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_TEXT)
        throwWrongType(column, type, "text");
    return sharedText(value);
}

const QString &Statement::sharedText(sqlite3_value *value)
{
    const std::string_view view = utf8Of(value);
    auto found = m_texts.find(view);
    if (found == m_texts.end())
        found = m_texts.emplace(std::string(view), QString::fromUtf8(view.data(), qsizetype(view.size()))).first;
    return found->second;
}

std::optional<std::string_view> Statement::optionalUtf8(int column) const
{
    sqlite3_value *value = valueOf(column);
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL)
        return std::nullopt;
    if (type != SQLITE_TEXT)
        throwWrongType(column, type, "text");
    return utf8Of(value);
}

std::string_view Statement::utf8(int column) const
{
    sqlite3_value *value = valueOf(column);
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_TEXT)
        throwWrongType(column, type, "text");
    return utf8Of(value);
}

std::string_view Statement::bytes(int column) const
{
    sqlite3_value *value = valueOf(column);
    const int type = sqlite3_value_type(value);
    if (type != SQLITE_BLOB)
        throwWrongType(column, type, "a blob");
    const auto *data = static_cast<const char *>(sqlite3_value_blob(value));
    // an empty blob has no pointer
    return data ? std::string_view(data, std::size_t(sqlite3_value_bytes(value))) : std::string_view();
}

std::optional<QString> Statement::optionalText(int column)
{
    // one look-up of the column: the run and interval reads call this for every row
    sqlite3_value *value = valueOf(column);
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL)
        return std::nullopt;
    if (type != SQLITE_TEXT)
        throwWrongType(column, type, "text");
    return sharedText(value);
}

void Statement::throwUnknownCase(int column, const QString &stored) const
{
    ColumnDecoding::throwUnknownCase(m_columns->names[column], stored);
}

void Statement::throwWrongType(int column, int type, const char *expected) const
{
    static const char *const typeNames[] = {"", "INTEGER", "REAL", "TEXT", "BLOB", "NULL"};
    ColumnDecoding::throwWrongType(m_columns->names[column], QLatin1String(typeNames[type]), expected);
}

void Statement::reset()
{
    sqlite3_reset(m_statement.get());
}

void Statement::release() noexcept
{
    // A kept statement sees the texts of every use; paths of visited pages alone can grow without end.
    constexpr std::size_t sharedTextLimit = 1024;
    sqlite3_reset(m_statement.get());
    sqlite3_clear_bindings(m_statement.get());
    if (m_texts.size() > sharedTextLimit)
        m_texts.clear();
}

void Statement::fail() const
{
    throw DatabaseError::fromConnection(m_db, m_sql);
}

} // namespace focuskit
