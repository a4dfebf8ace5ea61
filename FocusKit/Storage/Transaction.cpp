#include "FocusKit/Storage/Transaction.h"

#include "FocusKit/Storage/Connection.h"

namespace focuskit {

Transaction::Transaction(Connection &connection, Kind kind)
    : m_connection(connection)
{
    m_connection.execute(kind == Kind::immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        if (m_connection.isInTransaction())
            m_connection.execute(QStringLiteral("ROLLBACK"));
    } catch (...) {
        // A failed rollback leaves SQLite to roll back when the connection closes; never throw here.
    }
}

void Transaction::commit()
{
    // A failed COMMIT leaves the transaction open: the destructor then rolls it back.
    m_connection.execute(QStringLiteral("COMMIT"));
    m_open = false;
}

} // namespace focuskit
