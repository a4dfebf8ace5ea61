#pragma once

#include "FocusKit/Records/EnumText.h"
#include "FocusKit/Storage/Sqlite/Row.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace focuskit {

/** A prepared statement with positional `?` arguments. Prepared in the constructor, finalised by its
    owner; movable, not copyable. Must not outlive its connection. Every failure throws DatabaseError. */
class Statement
{
public:
    Statement(sqlite3 *db, const QString &sql);

    /** Binds the arguments in order (index 1 first) after clearing earlier bindings.
        Values: null -> NULL, bool and integers -> INTEGER, double -> REAL, QString -> TEXT, QByteArray -> BLOB. */
    void bind(const QVariantList &arguments);
    /** `bind`, then steps to the end, discarding rows. */
    void execute(const QVariantList &arguments);
    /** True when a row is ready, false when the statement is done. */
    bool step();
    /** The current row (after `step()` returned true). */
    [[nodiscard]] Row row() const;

    /** A column of the current row by index (0-based), read in place without building a Row: for the
        reads that go over many rows. Strict as a Row is: a NULL where a value is required, a value of
        another type or a text that names no case throws DecodingError. Equal texts are decoded once
        per statement and then shared. */
    [[nodiscard]] bool isNull(int column) const;
    /** An INTEGER, or a REAL that holds a whole number. */
    [[nodiscard]] qint64 integer(int column) const;
    /** A REAL, or an INTEGER read as a double. */
    [[nodiscard]] double real(int column) const;
    [[nodiscard]] std::optional<double> optionalReal(int column) const;
    /** An INTEGER that is 0 or 1. */
    [[nodiscard]] bool boolean(int column) const;
    [[nodiscard]] const QString &text(int column);
    [[nodiscard]] std::optional<QString> optionalText(int column);
    template<typename E>
    [[nodiscard]] E enumeration(int column)
    {
        // Compared as bytes: a shared text costs a hash of the bytes, which a few short names do not need.
        if (const std::optional<E> parsed = parseEnumUtf8<E>(utf8(column)))
            return *parsed;
        throwUnknownCase(column, text(column));
    }
    template<typename E>
    [[nodiscard]] std::optional<E> optionalEnumeration(int column)
    {
        const std::optional<std::string_view> bytes = optionalUtf8(column);
        if (!bytes)
            return std::nullopt;
        if (const std::optional<E> parsed = parseEnumUtf8<E>(*bytes))
            return *parsed;
        throwUnknownCase(column, text(column));
    }
    /** The bytes of a TEXT column as SQLite holds them, or none for NULL; valid until the next step.
        For keys made of several columns, without decoding each one. Throws DecodingError for another
        type. */
    [[nodiscard]] std::optional<std::string_view> optionalUtf8(int column) const;
    /** The same for a column that must hold TEXT: NULL or another type throws DecodingError. */
    [[nodiscard]] std::string_view utf8(int column) const;
    /** The bytes of a BLOB column, valid until the next step; NULL or another type throws DecodingError. */
    [[nodiscard]] std::string_view bytes(int column) const;
    void reset();
    /** Ends a use of a statement that is kept for the next one: resets it and clears its bindings.
        Never throws. The shared texts stay, up to a bound, so the next use decodes only new ones. */
    void release() noexcept;
    [[nodiscard]] const QString &sql() const { return m_sql; }

private:
    [[noreturn]] void fail() const;
    /** The column's value in the current row, valid until the next step; throws DecodingError for
        an index the row does not have. */
    [[nodiscard]] sqlite3_value *valueOf(int column) const;
    /** The bytes of a value known to be TEXT, valid until the next step. */
    [[nodiscard]] std::string_view utf8Of(sqlite3_value *value) const;
    /** The shared text of a value known to be TEXT. */
    [[nodiscard]] const QString &sharedText(sqlite3_value *value);
    /** SQLite's storage class of the column; throws DecodingError for an index the row does not have. */
    [[nodiscard]] int typeOf(int column) const;
    [[noreturn]] void throwWrongType(int column, int type, const char *expected) const;
    [[noreturn]] void throwUnknownCase(int column, const QString &stored) const;

    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    struct Finalizer
    {
        void operator()(sqlite3_stmt *statement) const;
    };
    sqlite3 *m_db;
    std::unique_ptr<sqlite3_stmt, Finalizer> m_statement;
    QString m_sql;
    std::shared_ptr<const Row::Columns> m_columns;
    std::unordered_map<std::string, QString, TextHash, std::equal_to<>> m_texts;
};

} // namespace focuskit
