#pragma once

#include "FocusKit/Records/EnumText.h"
#include "FocusKit/Storage/DatabaseError.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace focuskit {

class Connection;

/// Reads many rows of one statement column by column, for the reads that go over every row of a
/// long range: no row is copied into variants first, and each distinct text is made once and
/// shared by every value that holds it. Columns are read by index. Must not outlive the
/// connection; runs inside the caller's read. Every failure throws DatabaseError.
class RowReader
{
public:
    RowReader(Connection &db, const char *sql, std::initializer_list<double> arguments);
    ~RowReader();
    RowReader(const RowReader &) = delete;
    RowReader &operator=(const RowReader &) = delete;

    /// True when a row is ready, false when the statement is done.
    bool next();

    [[nodiscard]] bool isNull(int column) const;
    [[nodiscard]] double real(int column) const;
    [[nodiscard]] qint64 integer(int column) const;
    [[nodiscard]] const QString &text(int column);
    [[nodiscard]] std::optional<QString> optionalText(int column);

    /// A text column that names a case of E; throws DecodingError for any other text.
    template<typename E>
    [[nodiscard]] E enumeration(int column)
    {
        const QString &stored = text(column);
        if (const std::optional<E> parsed = parseEnum<E>(stored))
            return *parsed;
        throwUnknownCase(column, stored);
    }
    template<typename E>
    [[nodiscard]] std::optional<E> optionalEnumeration(int column)
    {
        if (isNull(column))
            return std::nullopt;
        return enumeration<E>(column);
    }

private:
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct Finalizer
    {
        void operator()(sqlite3_stmt *statement) const;
    };

    [[noreturn]] void fail() const;
    [[noreturn]] void throwUnknownCase(int column, const QString &stored) const;

    sqlite3 *m_db;
    const char *m_sql;
    std::unique_ptr<sqlite3_stmt, Finalizer> m_statement;
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> m_texts;
};

} // namespace focuskit
