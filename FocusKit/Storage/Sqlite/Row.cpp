#include "FocusKit/Storage/Sqlite/Row.h"

#include "FocusKit/Storage/Sqlite/ColumnDecoding.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"

namespace focuskit {

Row::Columns::Columns(QStringList names)
    : names(std::move(names))
{
    positions.reserve(this->names.size());
    // Like indexOf, a name given twice ("SELECT a.id, b.id") is found at its first column.
    for (qsizetype i = this->names.size() - 1; i >= 0; --i)
        positions.insert(this->names[i], i);
}

Row::Row(std::shared_ptr<const Columns> columns, QVariantList values)
    : m_columns(std::move(columns))
    , m_values(std::move(values))
{
}

const QVariant &Row::at(int index) const
{
    if (index < 0 || index >= m_values.size())
        throw DecodingError(QStringLiteral("Row has no column at index %1").arg(index));
    return m_values[index];
}

const QVariant &Row::value(const QString &column) const
{
    const auto found = m_columns->positions.constFind(column);
    if (found == m_columns->positions.cend() || *found >= m_values.size())
        throw DecodingError(QStringLiteral("Row has no column \"%1\"").arg(column));
    return m_values[*found];
}

QString Row::textOf(const QString &column, const QVariant &v) const
{
    if (v.typeId() != QMetaType::QString)
        throwType(column, v, "text");
    return *static_cast<const QString *>(v.constData());
}

QString Row::text(const QString &column) const
{
    return textOf(column, value(column));
}

std::optional<QString> Row::optionalText(const QString &column) const
{
    const QVariant &v = value(column);
    if (v.isNull())
        return std::nullopt;
    return textOf(column, v);
}

qint64 Row::integerOf(const QString &column, const QVariant &v) const
{
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    if (v.typeId() == QMetaType::Double)
        if (const std::optional<qint64> whole = ColumnDecoding::wholeNumber(v.toDouble()))
            return *whole;
    throwType(column, v, "an integer");
}

qint64 Row::integer(const QString &column) const
{
    return integerOf(column, value(column));
}

std::optional<qint64> Row::optionalInteger(const QString &column) const
{
    const QVariant &v = value(column);
    if (v.isNull())
        return std::nullopt;
    return integerOf(column, v);
}

double Row::realOf(const QString &column, const QVariant &v) const
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong)
        return v.toDouble();
    throwType(column, v, "a number");
}

double Row::real(const QString &column) const
{
    return realOf(column, value(column));
}

std::optional<double> Row::optionalReal(const QString &column) const
{
    const QVariant &v = value(column);
    if (v.isNull())
        return std::nullopt;
    return realOf(column, v);
}

bool Row::boolean(const QString &column) const
{
    const QVariant &v = value(column);
    if (v.typeId() == QMetaType::LongLong && (v.toLongLong() == 0 || v.toLongLong() == 1))
        return v.toLongLong() == 1;
    throwType(column, v, "a boolean (0 or 1)");
}

void Row::throwType(const QString &column, const QVariant &v, const char *expected)
{
    // Named as SQLite names its storage classes, as a Statement's reads name them.
    QString found;
    switch (v.typeId()) {
    case QMetaType::LongLong:
        found = QStringLiteral("INTEGER");
        break;
    case QMetaType::Double:
        found = QStringLiteral("REAL");
        break;
    case QMetaType::QString:
        found = QStringLiteral("TEXT");
        break;
    case QMetaType::QByteArray:
        found = QStringLiteral("BLOB");
        break;
    default:
        found = QStringLiteral("NULL");
    }
    ColumnDecoding::throwWrongType(column, found, expected);
}

} // namespace focuskit
