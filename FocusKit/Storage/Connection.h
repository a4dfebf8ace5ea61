#pragma once

#include "FocusKit/Storage/Row.h"
#include "FocusKit/Storage/Statement.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace focuskit {

/// One open SQLite connection. Foreign keys are switched on explicitly when it opens; a file connection
/// runs "PRAGMA journal_mode = WAL". Not thread-safe on its own: `DatabaseQueue` serialises access.
/// Every failure throws DatabaseError with SQLite's codes and message.
class Connection
{
public:
    /// Opens (creating when missing) the database file at `path`.
    static Connection openFile(const QString &path);
    /// Opens a private in-memory database, shared with nothing.
    static Connection openInMemory();

    Connection(Connection &&) noexcept = default;
    Connection &operator=(Connection &&) noexcept = default;

    /// Runs one statement (or, without arguments, several separated by ";"), discarding rows.
    void execute(const QString &sql, const QVariantList &arguments = {});
    [[nodiscard]] std::vector<Row> rows(const QString &sql, const QVariantList &arguments = {});
    /// The first row, or none.
    [[nodiscard]] std::optional<Row> row(const QString &sql, const QVariantList &arguments = {});
    /// The first column of the first row; a null QVariant when there is no row.
    [[nodiscard]] QVariant scalar(const QString &sql, const QVariantList &arguments = {});
    [[nodiscard]] Statement prepare(const QString &sql);

    /// Rows changed by the last INSERT, UPDATE or DELETE.
    [[nodiscard]] qint64 changes() const;
    [[nodiscard]] qint64 lastInsertRowId() const;
    [[nodiscard]] bool isInTransaction() const;
    [[nodiscard]] sqlite3 *handle() const { return m_db.get(); }

private:
    struct Closer
    {
        void operator()(sqlite3 *db) const;
    };
    explicit Connection(std::unique_ptr<sqlite3, Closer> db);
    static Connection open(const QString &path, int flags);

    std::unique_ptr<sqlite3, Closer> m_db;
};

} // namespace focuskit
