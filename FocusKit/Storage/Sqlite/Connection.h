#pragma once

#include "FocusKit/Storage/Sqlite/Row.h"
#include "FocusKit/Storage/Sqlite/RowChangeLog.h"
#include "FocusKit/Storage/Sqlite/Statement.h"
#include "FocusKit/Storage/Sqlite/StatementCache.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3;

namespace focuskit {

/** One open SQLite connection. Foreign keys are switched on explicitly when it opens. A statement that
    finds the file locked by another program waits at most `busyWaitMs`, then fails with SQLITE_BUSY.
    Not thread-safe on its own: `DatabaseQueue` serialises access.
    Every failure throws DatabaseError with SQLite's codes and message. */
class Connection
{
public:
    /** Under a quarter of a second: the caller is the user interface, and a change that could not be
        written is kept and written at the next attempt. */
    static constexpr int busyWaitMs = 200;

    /** Opens (creating when missing) the database file at `path` and switches it to write-ahead logging. */
    static Connection openFile(const QString &path);
    /** Opens the file at `path` read and write, creating it when missing, without writing anything to it:
        call `useWriteAheadLog` once it is known to be ours. */
    static Connection openFileUnchanged(const QString &path);
    /** Opens the existing file at `path` for reading only; nothing is written to it, not even on close,
        and no -wal or -shm file is left beside it that was not there before. */
    static Connection openFileReadOnly(const QString &path);
    /** Opens a private in-memory database, shared with nothing. */
    static Connection openInMemory();

    Connection(Connection &&) noexcept = default;
    Connection &operator=(Connection &&) noexcept = default;

    /** "PRAGMA journal_mode = WAL" with NORMAL syncing; throws when the file stays in another mode. */
    void useWriteAheadLog();
    /** How long a statement waits for another program that holds the file before it fails with
        SQLITE_BUSY; 0 fails at once. Opening sets busyWaitMs. */
    void setBusyWaitMs(int ms);
    /** Whether the main database was opened read-only (a write-protected file opens that way). */
    [[nodiscard]] bool isReadOnly() const;

    /** Runs one statement (or, without arguments, several separated by ";"), discarding rows. */
    void execute(const QString &sql, const QVariantList &arguments = {});
    [[nodiscard]] std::vector<Row> rows(const QString &sql, const QVariantList &arguments = {});
    /** The first row, or none. */
    [[nodiscard]] std::optional<Row> row(const QString &sql, const QVariantList &arguments = {});
    /** The first column of the first row; a null QVariant when there is no row. */
    [[nodiscard]] QVariant scalar(const QString &sql, const QVariantList &arguments = {});
    [[nodiscard]] Statement prepare(const QString &sql);
    /** The statement of `sql`, prepared once per connection and lent for one use (see
        StatementCache): for the fixed texts that run every second or on every change. */
    [[nodiscard]] StatementCache::Lease cached(const QString &sql);

    /** The rows this connection changed, for those that keep rows in memory between reads. Changes
        that other connections (another program on the file) commit are not in it: `dataVersion` tells
        of those. */
    [[nodiscard]] const RowChangeLog &changeLog() const { return m_state->changes; }
    /** SQLite's "PRAGMA data_version": it changes whenever another connection commits to the file. */
    [[nodiscard]] qint64 dataVersion();

    /** Deletes every row of each table, in the order given, with SQLite freeing whole tables instead
        of visiting each row (which the change log's hook would force), so a long history goes in a
        moment. Inside a transaction; with foreign keys on, SQLite still visits the rows of tables
        that take part in a foreign key. The change log counts it as a change of every row. */
    void eraseTables(const QStringList &tables);

    /** Rows changed by the last INSERT, UPDATE or DELETE. */
    [[nodiscard]] qint64 changes() const;
    [[nodiscard]] qint64 lastInsertRowId() const;
    [[nodiscard]] bool isInTransaction() const;
    [[nodiscard]] sqlite3 *handle() const { return m_db.get(); }

private:
    struct Closer
    {
        void operator()(sqlite3 *db) const;
    };
    // Kept on the heap: SQLite's change hooks hold its address, which must survive a move.
    struct State
    {
        StatementCache statements;
        RowChangeLog changes;
    };

    explicit Connection(std::unique_ptr<sqlite3, Closer> db);
    static Connection open(const QString &path, int flags);

    std::unique_ptr<sqlite3, Closer> m_db;
    // Destroyed before the handle closes, so that every kept statement is finalised first.
    std::unique_ptr<State> m_state;
};

} // namespace focuskit
