#include "FocusKit/Storage/Sqlite/ColumnDecoding.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <cmath>

namespace focuskit::ColumnDecoding {

std::optional<qint64> wholeNumber(double value)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.0e18)
        return qint64(value);
    return std::nullopt;
}

void throwWrongType(const QString &column, const QString &found, const char *expected)
{
    throw DecodingError(
        QStringLiteral("Column \"%1\" should hold %2 but holds %3").arg(column, QLatin1String(expected), found));
}

void throwUnknownCase(const QString &column, const QString &stored)
{
    throw DecodingError(QStringLiteral("Column \"%1\" holds \"%2\", which names no case").arg(column, stored));
}

} // namespace focuskit::ColumnDecoding
