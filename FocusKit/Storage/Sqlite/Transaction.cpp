#include "FocusKit/Storage/Sqlite/Transaction.h"

#include "FocusKit/Storage/Sqlite/Connection.h"

namespace focuskit {

namespace {
// Every read and write begins and ends one: kept prepared rather than parsed each time.
void run(Connection &connection, const QString &sql)
{
    connection.cached(sql)->execute({});
}
} // namespace

Transaction::Transaction(Connection &connection, Kind kind)
    : m_connection(connection)
{
    run(m_connection, kind == Kind::immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        if (m_connection.isInTransaction())
            run(m_connection, QStringLiteral("ROLLBACK"));
    } catch (...) {
        // A failed rollback leaves SQLite to roll back when the connection closes; never throw here.
    }
}

void Transaction::commit()
{
    // A failed COMMIT leaves the transaction open: the destructor then rolls it back.
    run(m_connection, QStringLiteral("COMMIT"));
    m_open = false;
}

} // namespace focuskit
