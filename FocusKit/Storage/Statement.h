#pragma once

#include "FocusKit/Storage/Row.h"

#include <QString>
#include <QVariant>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace focuskit {

/// A prepared statement with positional `?` arguments. Prepared in the constructor, finalised by its
/// owner; movable, not copyable. Must not outlive its connection. Every failure throws DatabaseError.
class Statement
{
public:
    Statement(sqlite3 *db, const QString &sql);

    /// Binds the arguments in order (index 1 first) after clearing earlier bindings.
    /// Values: null -> NULL, bool and integers -> INTEGER, double -> REAL, QString -> TEXT, QByteArray -> BLOB.
    void bind(const QVariantList &arguments);
    /// True when a row is ready, false when the statement is done.
    bool step();
    /// The current row (after `step()` returned true).
    [[nodiscard]] Row row() const;
    void reset();
    [[nodiscard]] const QString &sql() const { return m_sql; }

private:
    [[noreturn]] void fail() const;

    struct Finalizer
    {
        void operator()(sqlite3_stmt *statement) const;
    };
    sqlite3 *m_db;
    std::unique_ptr<sqlite3_stmt, Finalizer> m_statement;
    QString m_sql;
    std::shared_ptr<const Row::Columns> m_columns;
};

} // namespace focuskit
