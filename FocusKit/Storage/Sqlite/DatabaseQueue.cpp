#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Sqlite/Transaction.h"

#include <QScopeGuard>

namespace focuskit {

DatabaseQueue::DatabaseQueue(Connection connection)
    : m_connection(std::move(connection))
{
}

void DatabaseQueue::perform(Mode mode, const std::function<void(Connection &)> &operation,
                            std::optional<int> lockWaitMs)
{
    // A nested read or write from inside an operation would wait on itself for ever.
    if (m_owner == std::this_thread::get_id())
        throw DatabaseError::misuse(
            QStringLiteral("Nested database access: a read or write was started inside another on the same queue"));
    std::lock_guard lock(m_mutex);
    m_owner = std::this_thread::get_id();
    struct OwnerReset
    {
        std::atomic<std::thread::id> &owner;
        ~OwnerReset() { owner = std::thread::id(); }
    } reset{m_owner};

    if (!m_connection)
        throw *m_whyClosed;
    // The wait of this operation only; put back after its transaction ended.
    struct BusyWaitReset
    {
        Connection *connection = nullptr;
        int ms = 0;
        ~BusyWaitReset()
        {
            if (connection)
                connection->setBusyWaitMs(ms);
        }
    } busyWaitReset{nullptr, m_lockWaitMs};
    if (lockWaitMs) {
        m_connection->setBusyWaitMs(*lockWaitMs);
        busyWaitReset.connection = &*m_connection;
    }
    if (mode == Mode::bare) {
        operation(*m_connection);
        return;
    }
    Transaction transaction(*m_connection, mode == Mode::write ? Transaction::Kind::immediate
                                                               : Transaction::Kind::deferred);
    operation(*m_connection);
    transaction.commit();
}

void DatabaseQueue::setLockWaitMs(int ms)
{
    perform(Mode::bare, [this, ms](Connection &connection) {
        m_lockWaitMs = ms;
        connection.setBusyWaitMs(ms);
    });
}

void DatabaseQueue::close(const std::function<void(Connection &)> &lastOperation, const DatabaseError &whyClosed)
{
    perform(Mode::bare, [&](Connection &connection) {
        const auto closing = qScopeGuard([this, &whyClosed] {
            m_whyClosed = whyClosed;
            m_connection.reset();
        });
        lastOperation(connection);
    });
}

} // namespace focuskit
