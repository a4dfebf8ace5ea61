#pragma once

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

namespace focuskit {

/** The one serialised connection of a database: every read and write runs alone, callers wait.
    `read` and `write` each run the operation in one transaction: committed on return, rolled back on
    any exception (also when COMMIT itself fails), the exception passed on. Calling read or write from
    inside an operation on the same queue throws DatabaseError (SQLITE_MISUSE) instead of deadlocking. */
class DatabaseQueue
{
public:
    explicit DatabaseQueue(Connection connection);

    static DatabaseQueue openFile(const QString &path) { return DatabaseQueue(Connection::openFile(path)); }
    static DatabaseQueue openInMemory() { return DatabaseQueue(Connection::openInMemory()); }

    DatabaseQueue(const DatabaseQueue &) = delete;
    DatabaseQueue &operator=(const DatabaseQueue &) = delete;

    template<typename F>
    auto read(F &&operation) { return run(Mode::read, std::forward<F>(operation)); }
    template<typename F>
    auto write(F &&operation) { return run(Mode::write, std::forward<F>(operation)); }
    /** `write`, waiting at most `lockWaitMs` for another program that holds the file instead of
        lockWaitMs(); with 0 it fails at once with SQLITE_BUSY. */
    template<typename F>
    auto writeWaitingAtMost(int lockWaitMs, F &&operation)
    {
        return run(Mode::write, std::forward<F>(operation), lockWaitMs);
    }
    /** Runs the operation outside any transaction (VACUUM, checkpoints, migrations' own bookkeeping). */
    template<typename F>
    auto writeWithoutTransaction(F &&operation) { return run(Mode::bare, std::forward<F>(operation)); }
    /** Runs the operation outside any transaction: each statement sees the file as it is when it
        steps, so two reads may see different files. For a single look (`Connection::dataVersion`). */
    template<typename F>
    auto readWithoutTransaction(F &&operation) { return run(Mode::bare, std::forward<F>(operation)); }

    /** How long every read and write waits for another program that holds the file (at first
        Connection::busyWaitMs); 0 fails at once with SQLITE_BUSY. */
    void setLockWaitMs(int ms);
    [[nodiscard]] int lockWaitMs() const { return m_lockWaitMs; }

    /** Runs `lastOperation` outside any transaction, then closes the connection whether it failed or
        not (its error is passed on). Every later read or write throws `whyClosed`. */
    void close(const std::function<void(Connection &)> &lastOperation, const DatabaseError &whyClosed);
    [[nodiscard]] bool isClosed() const { return !m_connection.has_value(); }

private:
    enum class Mode { read, write, bare };

    void perform(Mode mode, const std::function<void(Connection &)> &operation,
                 std::optional<int> lockWaitMs = std::nullopt);

    template<typename F>
    auto run(Mode mode, F &&operation, std::optional<int> lockWaitMs = std::nullopt)
    {
        using Result = std::invoke_result_t<F, Connection &>;
        if constexpr (std::is_void_v<Result>) {
            perform(mode, [&](Connection &connection) { operation(connection); }, lockWaitMs);
        } else {
            std::optional<Result> result;
            perform(mode, [&](Connection &connection) { result.emplace(operation(connection)); }, lockWaitMs);
            return std::move(*result);
        }
    }

    std::mutex m_mutex;
    // Read without the lock by the nested-use check, so it must be atomic.
    std::atomic<std::thread::id> m_owner;
    std::optional<Connection> m_connection;
    std::optional<DatabaseError> m_whyClosed;
    int m_lockWaitMs = Connection::busyWaitMs; // set under m_mutex
};

} // namespace focuskit
