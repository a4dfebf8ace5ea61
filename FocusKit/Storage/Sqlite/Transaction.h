#pragma once

namespace focuskit {

class Connection;

/** BEGIN in the constructor, `commit()` ends it; the destructor rolls back an uncommitted transaction
    without throwing. When COMMIT fails the transaction is rolled back and the error thrown. */
class Transaction
{
public:
    enum class Kind { deferred, immediate };
    explicit Transaction(Connection &connection, Kind kind = Kind::deferred);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Connection &m_connection;
    bool m_open = true;
};

} // namespace focuskit
