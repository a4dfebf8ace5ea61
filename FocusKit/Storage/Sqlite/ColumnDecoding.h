#pragma once

#include <QString>

#include <optional>

namespace focuskit {

/** The strict rules shared by the two ways a stored value is read: a Row by column name and a
    Statement by column index. Both throw DecodingError with these texts. */
namespace ColumnDecoding {

/** The REAL as an integer when it holds a whole number within qint64 (aggregates such as SUM over
    REAL columns give whole REALs), else none. */
[[nodiscard]] std::optional<qint64> wholeNumber(double value);

/** `found` is the stored type ("NULL", "TEXT", ...); `expected` says what was wanted ("an integer"). */
[[noreturn]] void throwWrongType(const QString &column, const QString &found, const char *expected);
[[noreturn]] void throwUnknownCase(const QString &column, const QString &stored);

} // namespace ColumnDecoding
} // namespace focuskit
