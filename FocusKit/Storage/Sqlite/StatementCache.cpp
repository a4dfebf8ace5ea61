#include "FocusKit/Storage/Sqlite/StatementCache.h"

namespace focuskit {

StatementCache::Lease::Lease(Statement &kept, bool &inUse)
    : m_statement(&kept)
    , m_inUse(&inUse)
{
    inUse = true;
}

StatementCache::Lease::Lease(std::unique_ptr<Statement> ownStatement)
    : m_statement(ownStatement.get())
    , m_own(std::move(ownStatement))
{
}

StatementCache::Lease::Lease(Lease &&other) noexcept
    : m_statement(other.m_statement)
    , m_inUse(std::exchange(other.m_inUse, nullptr))
    , m_own(std::move(other.m_own))
{
    other.m_statement = nullptr;
}

StatementCache::Lease::~Lease()
{
    if (!m_statement)
        return;
    m_statement->release();
    if (m_inUse)
        *m_inUse = false;
}

StatementCache::Lease StatementCache::lease(sqlite3 *db, const QString &sql)
{
    const auto found = m_entries.find(sql);
    if (found == m_entries.end()) {
        auto statement = std::make_unique<Statement>(db, sql);
        Entry &entry = m_entries[sql];
        entry.statement = std::move(statement);
        return Lease(*entry.statement, entry.inUse);
    }
    if (found->second.inUse)
        return Lease(std::make_unique<Statement>(db, sql));
    return Lease(*found->second.statement, found->second.inUse);
}

} // namespace focuskit
