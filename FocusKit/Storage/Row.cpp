#include "FocusKit/Storage/Row.h"

#include "FocusKit/Storage/DatabaseError.h"

#include <cmath>

namespace focuskit {

Row::Row(std::shared_ptr<const QStringList> columns, QVariantList values)
    : m_columns(std::move(columns))
    , m_values(std::move(values))
{
}

bool Row::hasColumn(const QString &column) const
{
    return m_columns->contains(column);
}

const QVariant &Row::at(int index) const
{
    if (index < 0 || index >= m_values.size())
        throw DecodingError(QStringLiteral("Row has no column at index %1").arg(index));
    return m_values[index];
}

const QVariant &Row::value(const QString &column) const
{
    const qsizetype index = m_columns->indexOf(column);
    if (index < 0)
        throw DecodingError(QStringLiteral("Row has no column \"%1\"").arg(column));
    return m_values[index];
}

QString Row::text(const QString &column) const
{
    const QVariant &v = value(column);
    if (v.typeId() != QMetaType::QString)
        throwType(column, "text");
    return v.toString();
}

std::optional<QString> Row::optionalText(const QString &column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

qint64 Row::integer(const QString &column) const
{
    const QVariant &v = value(column);
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e18)
            return qint64(d);
    }
    throwType(column, "an integer");
}

std::optional<qint64> Row::optionalInteger(const QString &column) const
{
    if (isNull(column))
        return std::nullopt;
    return integer(column);
}

double Row::real(const QString &column) const
{
    const QVariant &v = value(column);
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong)
        return v.toDouble();
    throwType(column, "a number");
}

std::optional<double> Row::optionalReal(const QString &column) const
{
    if (isNull(column))
        return std::nullopt;
    return real(column);
}

bool Row::boolean(const QString &column) const
{
    const QVariant &v = value(column);
    if (v.typeId() == QMetaType::LongLong && (v.toLongLong() == 0 || v.toLongLong() == 1))
        return v.toLongLong() == 1;
    throwType(column, "a boolean (0 or 1)");
}

void Row::throwUnknownCase(const QString &column, const QString &stored) const
{
    throw DecodingError(QStringLiteral("Column \"%1\" holds \"%2\", which names no case").arg(column, stored));
}

void Row::throwType(const QString &column, const char *expected) const
{
    const QVariant &v = value(column);
    const QString found = v.isNull() ? QStringLiteral("NULL") : QString::fromUtf8(v.typeName());
    throw DecodingError(
        QStringLiteral("Column \"%1\" should hold %2 but holds %3").arg(column, QLatin1String(expected), found));
}

} // namespace focuskit
