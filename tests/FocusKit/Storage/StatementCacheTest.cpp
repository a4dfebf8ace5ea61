#include "FocusKit/Storage/Sqlite/StatementCache.h"

#include "FocusKit/Storage/Sqlite/Connection.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <stdexcept>

using namespace focuskit;

namespace {

const QString threeRows = QStringLiteral("SELECT v, ? FROM t ORDER BY v");

Connection withThreeRows()
{
    Connection db = Connection::openInMemory();
    db.execute(QStringLiteral("CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (1), (2), (3)"));
    return db;
}

int preparedCount(Connection &db)
{
    int count = 0;
    for (sqlite3_stmt *s = sqlite3_next_stmt(db.handle(), nullptr); s; s = sqlite3_next_stmt(db.handle(), s))
        ++count;
    return count;
}

// A statement stopped between two rows keeps the file's read lock until it is reset.
bool anyBusy(Connection &db)
{
    for (sqlite3_stmt *s = sqlite3_next_stmt(db.handle(), nullptr); s; s = sqlite3_next_stmt(db.handle(), s))
        if (sqlite3_stmt_busy(s))
            return true;
    return false;
}

} // namespace

TEST(StatementCache, PreparesATextOnceAndLendsItOutResetWithoutItsBindings)
{
    Connection db = withThreeRows();
    {
        StatementCache::Lease first = db.cached(threeRows);
        first->bind({7});
        ASSERT_TRUE(first->step());
        EXPECT_EQ(first->integer(1), 7);
    }
    const int prepared = preparedCount(db);
    EXPECT_FALSE(anyBusy(db));

    StatementCache::Lease second = db.cached(threeRows);
    EXPECT_EQ(preparedCount(db), prepared);
    ASSERT_TRUE(second->step());
    EXPECT_EQ(second->integer(0), 1); // from the first row again
    EXPECT_TRUE(second->isNull(1));   // the earlier use's value is gone
}

TEST(StatementCache, ALeaseEndedByAThrowBetweenRowsResetsItsStatement)
{
    Connection db = withThreeRows();
    try {
        StatementCache::Lease rows = db.cached(threeRows);
        rows->bind({1});
        rows->step();
        throw std::runtime_error("a row the reader could not use");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(anyBusy(db));
}

TEST(StatementCache, AUseInsideAUseOfTheSameTextGetsAStatementOfItsOwn)
{
    Connection db = withThreeRows();
    const int before = preparedCount(db);
    std::vector<qint64> outer;
    {
        StatementCache::Lease rows = db.cached(threeRows);
        rows->bind({0});
        while (rows->step()) {
            outer.push_back(rows->integer(0));
            StatementCache::Lease inner = db.cached(threeRows);
            inner->bind({0});
            int innerRows = 0;
            while (inner->step())
                ++innerRows;
            EXPECT_EQ(innerRows, 3);
        }
    }
    EXPECT_EQ(outer, (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(preparedCount(db), before + 1); // the inner statements were not kept
}
