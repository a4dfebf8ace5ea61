#include "FocusKit/Storage/Sqlite/Connection.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>

#include <cstring>

// The Debian library is built with the pre-update hook; its declaration needs this switch.
#define SQLITE_ENABLE_PREUPDATE_HOOK
#include <sqlite3.h>

namespace focuskit {

namespace {
[[noreturn]] void throwFrom(sqlite3 *db, const QString &sql = {})
{
    throw DatabaseError::fromConnection(db, sql);
}

// Unlike the update hook, the pre-update hook also sees the rows of "DELETE FROM table" (SQLite
// then deletes them one by one instead of truncating) and those replaced on a conflict.
void noteRowChange(void *log, sqlite3 *, int operation, const char *database, const char *table, sqlite3_int64 oldRowId,
                   sqlite3_int64 newRowId)
{
    if (std::strcmp(database, "main") != 0)
        return;
    auto *changes = static_cast<RowChangeLog *>(log);
    if (operation != SQLITE_INSERT)
        changes->noteRow(table, oldRowId);
    if (operation != SQLITE_DELETE)
        changes->noteRow(table, newRowId);
}

void noteRollback(void *log)
{
    static_cast<RowChangeLog *>(log)->noteRollback();
}
} // namespace

void Connection::Closer::operator()(sqlite3 *db) const
{
    // Closing may roll back an open transaction, after the change log is gone.
    sqlite3_preupdate_hook(db, nullptr, nullptr);
    sqlite3_rollback_hook(db, nullptr, nullptr);
    sqlite3_close_v2(db);
}

Connection::Connection(std::unique_ptr<sqlite3, Closer> db)
    : m_db(std::move(db))
    , m_state(std::make_unique<State>())
{
    sqlite3_preupdate_hook(m_db.get(), noteRowChange, &m_state->changes);
    sqlite3_rollback_hook(m_db.get(), noteRollback, &m_state->changes);
}

Connection Connection::open(const QString &path, int flags)
{
    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, flags, nullptr);
    // sqlite3_open_v2 hands out a handle even when it fails: own it before checking.
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (rc != SQLITE_OK)
        throwFrom(raw);
    sqlite3_extended_result_codes(raw, 1);
    // Wait a little for another process (a second tool on the same file) instead of failing at once.
    sqlite3_busy_timeout(raw, busyWaitMs);
    Connection connection(std::move(db));
    connection.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    return connection;
}

void Connection::setBusyWaitMs(int ms)
{
    sqlite3_busy_timeout(m_db.get(), ms);
}

void Connection::eraseTables(const QStringList &tables)
{
    sqlite3_preupdate_hook(m_db.get(), nullptr, nullptr);
    const auto watchAgain = qScopeGuard([this] {
        sqlite3_preupdate_hook(m_db.get(), noteRowChange, &m_state->changes);
        m_state->changes.noteRollback(); // every row may be other than it was read
    });
    for (const QString &table : tables)
        execute(QStringLiteral("DELETE FROM \"%1\"").arg(table));
}

Connection Connection::openFile(const QString &path)
{
    Connection connection = openFileUnchanged(path);
    connection.useWriteAheadLog();
    return connection;
}

Connection Connection::openFileUnchanged(const QString &path)
{
    return open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
}

Connection Connection::openFileReadOnly(const QString &path)
{
    // Even a read-only connection creates -wal and -shm beside a file in WAL mode, and cannot remove
    // them on close. Without a -wal the whole database is in the file and nobody writes it in WAL
    // mode, so it can be read as immutable, which touches nothing; with one, the log must be read.
    if (QFileInfo::exists(path + QStringLiteral("-wal")))
        return open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    const QString uri = QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"))
        + QStringLiteral("?immutable=1");
    return open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX);
}

void Connection::useWriteAheadLog()
{
    const QString mode = scalar(QStringLiteral("PRAGMA journal_mode = WAL")).toString();
    // SQLite answers with the mode it is in instead of failing, for example on a read-only file.
    if (mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        throw DatabaseError(SQLITE_READONLY, SQLITE_READONLY,
                            QStringLiteral("The journal mode stayed \"%1\"").arg(mode),
                            QStringLiteral("PRAGMA journal_mode = WAL"),
                            QString::fromUtf8(sqlite3_db_filename(m_db.get(), "main")));
    // With WAL, NORMAL keeps the file consistent and syncs only at checkpoints; a power cut can
    // lose the last commits. FULL synced every commit, most of the cost of each focus change.
    execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
}

bool Connection::isReadOnly() const
{
    return sqlite3_db_readonly(m_db.get(), "main") == 1;
}

Connection Connection::openInMemory()
{
    return open(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
}

void Connection::execute(const QString &sql, const QVariantList &arguments)
{
    if (!arguments.isEmpty()) {
        Statement(m_db.get(), sql).execute(arguments);
        return;
    }
    // Without arguments, several statements separated by ";" run in turn. sqlite3_exec would bind
    // NULL to a forgotten "?" and succeed; refuse that instead.
    const QByteArray utf8 = sql.toUtf8();
    const char *next = utf8.constData();
    const char *const end = next + utf8.size();
    while (next < end) {
        sqlite3_stmt *raw = nullptr;
        const char *tail = nullptr;
        const int rc = sqlite3_prepare_v2(m_db.get(), next, int(end - next), &raw, &tail);
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> statement(raw, sqlite3_finalize);
        if (rc != SQLITE_OK)
            throwFrom(m_db.get(), sql);
        next = tail;
        if (!raw) // only white space or a comment was left
            continue;
        if (sqlite3_bind_parameter_count(raw) != 0)
            throw DatabaseError(SQLITE_RANGE, SQLITE_RANGE, QStringLiteral("Statement takes arguments, none given"), sql);
        int step = SQLITE_ROW;
        while (step == SQLITE_ROW)
            step = sqlite3_step(raw);
        if (step != SQLITE_DONE)
            throwFrom(m_db.get(), sql);
    }
}

std::vector<Row> Connection::rows(const QString &sql, const QVariantList &arguments)
{
    Statement statement(m_db.get(), sql);
    statement.bind(arguments);
    std::vector<Row> result;
    while (statement.step())
        result.push_back(statement.row());
    return result;
}

std::optional<Row> Connection::row(const QString &sql, const QVariantList &arguments)
{
    Statement statement(m_db.get(), sql);
    statement.bind(arguments);
    if (statement.step())
        return statement.row();
    return std::nullopt;
}

QVariant Connection::scalar(const QString &sql, const QVariantList &arguments)
{
    auto first = row(sql, arguments);
    if (!first || first->columnCount() == 0)
        return {};
    return first->at(0);
}

Statement Connection::prepare(const QString &sql)
{
    return Statement(m_db.get(), sql);
}

StatementCache::Lease Connection::cached(const QString &sql)
{
    return m_state->statements.lease(m_db.get(), sql);
}

qint64 Connection::dataVersion()
{
    StatementCache::Lease version = cached(QStringLiteral("PRAGMA data_version"));
    version->step();
    return version->integer(0);
}

qint64 Connection::changes() const
{
    return sqlite3_changes64(m_db.get());
}

qint64 Connection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db.get());
}

bool Connection::isInTransaction() const
{
    return sqlite3_get_autocommit(m_db.get()) == 0;
}

} // namespace focuskit
