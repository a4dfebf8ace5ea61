#pragma once

#include "FocusKit/Storage/Sqlite/ColumnDecoding.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace focuskit {

/** One fetched row: its values by column, read by column name with strict decoding.
    A missing column, a NULL in a non-optional read or a value of another type throws DecodingError.
    Stored values are QVariant: null (NULL), qlonglong (INTEGER), double (REAL), QString (TEXT),
    QByteArray (BLOB). */
class Row
{
public:
    /** Column names and where each one is, built once per statement and shared by its rows. */
    struct Columns
    {
        explicit Columns(QStringList names);
        QStringList names;
        QHash<QString, qsizetype> positions;
    };

    Row(std::shared_ptr<const Columns> columns, QVariantList values);

    [[nodiscard]] int columnCount() const { return int(m_values.size()); }
    /** The raw value of a column by index (0-based) or name; throws DecodingError when it is missing. */
    [[nodiscard]] const QVariant &at(int index) const;
    [[nodiscard]] const QVariant &value(const QString &column) const;
    [[nodiscard]] bool isNull(const QString &column) const { return value(column).isNull(); }

    [[nodiscard]] QString text(const QString &column) const;
    [[nodiscard]] std::optional<QString> optionalText(const QString &column) const;
    /** An INTEGER, or a REAL that holds a whole number (aggregates such as SUM over REAL). */
    [[nodiscard]] qint64 integer(const QString &column) const;
    [[nodiscard]] std::optional<qint64> optionalInteger(const QString &column) const;
    /** A REAL, or an INTEGER read as a double. */
    [[nodiscard]] double real(const QString &column) const;
    [[nodiscard]] std::optional<double> optionalReal(const QString &column) const;
    /** An INTEGER that is 0 or 1. */
    [[nodiscard]] bool boolean(const QString &column) const;

    /** A text column decoded by `parse`, a function QString -> std::optional<E>; no case is a DecodingError. */
    template<typename E, typename Parse>
    [[nodiscard]] E enumeration(const QString &column, Parse parse) const
    {
        return parseStored<E>(column, value(column), parse);
    }
    template<typename E, typename Parse>
    [[nodiscard]] std::optional<E> optionalEnumeration(const QString &column, Parse parse) const
    {
        const QVariant &stored = value(column);
        if (stored.isNull())
            return std::nullopt;
        return parseStored<E>(column, stored, parse);
    }

private:
    template<typename E, typename Parse>
    [[nodiscard]] E parseStored(const QString &column, const QVariant &stored, Parse parse) const
    {
        const QString storedText = textOf(column, stored);
        if (auto parsed = parse(storedText))
            return *parsed;
        ColumnDecoding::throwUnknownCase(column, storedText);
    }
    // The decoders below take the value already looked up, so each read finds its column once.
    [[nodiscard]] QString textOf(const QString &column, const QVariant &v) const;
    [[nodiscard]] qint64 integerOf(const QString &column, const QVariant &v) const;
    [[nodiscard]] double realOf(const QString &column, const QVariant &v) const;
    [[noreturn]] static void throwType(const QString &column, const QVariant &v, const char *expected);

    std::shared_ptr<const Columns> m_columns;
    QVariantList m_values;
};

} // namespace focuskit
