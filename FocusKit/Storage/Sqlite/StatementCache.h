#pragma once

#include "FocusKit/Storage/Sqlite/Statement.h"

#include <QString>

#include <memory>
#include <unordered_map>

struct sqlite3;

namespace focuskit {

/** The statements of one connection that run often, each prepared once and kept until the
    connection closes. Owned by its `Connection`, so no statement outlives it. */
class StatementCache
{
public:
    /** One statement lent for one use. When the lease ends, also by an exception thrown between two
        steps, the statement is reset and its bindings cleared, so a half-read statement never holds
        the file's read lock or an earlier use's values. */
    class Lease
    {
    public:
        Lease(Lease &&other) noexcept;
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;
        Lease &operator=(Lease &&) = delete;
        ~Lease();

        Statement &operator*() const { return *m_statement; }
        Statement *operator->() const { return m_statement; }

    private:
        friend class StatementCache;
        Lease(Statement &kept, bool &inUse);
        explicit Lease(std::unique_ptr<Statement> ownStatement);

        Statement *m_statement;
        bool *m_inUse = nullptr;
        std::unique_ptr<Statement> m_own;
    };

    /** The statement of `sql` on `db`, prepared on first use. A text whose statement is lent out
        already (a use inside another use) gets a statement of its own for this lease. Throws
        DatabaseError as preparing does; a text that fails to prepare is not kept. */
    [[nodiscard]] Lease lease(sqlite3 *db, const QString &sql);

private:
    struct Entry
    {
        std::unique_ptr<Statement> statement;
        bool inUse = false;
    };
    std::unordered_map<QString, Entry> m_entries;
};

} // namespace focuskit
