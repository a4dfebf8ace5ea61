#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <sqlite3.h>

using namespace focuskit;

namespace {
qint64 countRows(DatabaseQueue &queue)
{
    return queue.read([](Connection &db) { return db.scalar(QStringLiteral("SELECT count(*) FROM t")).toLongLong(); });
}

struct DatabaseQueueTest : ::testing::Test
{
    DatabaseQueue queue = DatabaseQueue::openInMemory();
    void SetUp() override
    {
        queue.write([](Connection &db) { db.execute(QStringLiteral("CREATE TABLE t (v INTEGER NOT NULL UNIQUE)")); });
    }
};
} // namespace

TEST_F(DatabaseQueueTest, WriteCommitsOnReturnAndRollsBackOnException)
{
    queue.write([](Connection &db) { db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {1}); });
    EXPECT_THROW(queue.write([](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {2});
        db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {1}); // UNIQUE violation
    }),
                 DatabaseError);
    EXPECT_EQ(countRows(queue), 1);
}

TEST_F(DatabaseQueueTest, ConstraintErrorCarriesPrimaryAndExtendedCodes)
{
    queue.write([](Connection &db) { db.execute(QStringLiteral("INSERT INTO t VALUES (1)")); });
    try {
        queue.write([](Connection &db) { db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {1}); });
        FAIL() << "expected a constraint error";
    } catch (const DatabaseError &error) {
        EXPECT_EQ(error.primaryCode(), SQLITE_CONSTRAINT);
        EXPECT_EQ(error.extendedCode(), SQLITE_CONSTRAINT_UNIQUE);
        EXPECT_TRUE(error.message().contains(QStringLiteral("UNIQUE")));
    }
}

TEST_F(DatabaseQueueTest, FailedCommitRollsTheWriteBack)
{
    // A deferred foreign key is checked only by COMMIT, so COMMIT itself fails here.
    queue.write([](Connection &db) {
        db.execute(QStringLiteral("CREATE TABLE parent (id INTEGER PRIMARY KEY)"));
        db.execute(QStringLiteral(
            "CREATE TABLE child (parent_id INTEGER REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)"));
    });
    try {
        queue.write([](Connection &db) {
            db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {7});
            db.execute(QStringLiteral("INSERT INTO child VALUES (?)"), {99});
        });
        FAIL() << "expected COMMIT to fail";
    } catch (const DatabaseError &error) {
        EXPECT_EQ(error.extendedCode(), SQLITE_CONSTRAINT_FOREIGNKEY);
    }
    EXPECT_EQ(countRows(queue), 0);
    // No transaction was left open: the next write works and commits.
    queue.write([](Connection &db) {
        EXPECT_TRUE(db.isInTransaction());
        db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {8});
    });
    EXPECT_EQ(countRows(queue), 1);
}

TEST_F(DatabaseQueueTest, NestedAccessIsRefusedInsteadOfDeadlocking)
{
    EXPECT_THROW(queue.write([this](Connection &) { (void)countRows(queue); }), DatabaseError);
    // The queue stays usable afterwards.
    EXPECT_EQ(countRows(queue), 0);
}

// Another program holds the file a little longer than a write usually waits for it.
TEST(DatabaseQueueFile, EveryWriteWaitsForALockAsLongAsTheQueueSaysAndOneWritesOwnWaitEndsWithIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("queue.sqlite"));
    DatabaseQueue queue = DatabaseQueue::openFile(path);
    queue.write([](Connection &db) { db.execute(QStringLiteral("CREATE TABLE t (v INTEGER NOT NULL UNIQUE)")); });
    Connection other = Connection::openFile(path);
    const auto insert = [](int v) { return [v](Connection &db) { db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {v}); }; };

    queue.setLockWaitMs(30000);
    other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    std::thread backup([&other] {
        // how long it holds the file is the case itself
        std::this_thread::sleep_for(std::chrono::milliseconds(Connection::busyWaitMs + 300));
        other.execute(QStringLiteral("COMMIT"));
    });
    EXPECT_THROW(queue.writeWaitingAtMost(0, insert(1)), DatabaseError);
    queue.write(insert(2));
    backup.join();

    queue.setLockWaitMs(0);
    other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    try {
        queue.write(insert(3));
        ADD_FAILURE() << "the write went through the lock";
    } catch (const DatabaseError &error) {
        EXPECT_TRUE(error.isBusy());
    }
    other.execute(QStringLiteral("COMMIT"));
    EXPECT_EQ(queue.read([](Connection &db) { return db.scalar(QStringLiteral("SELECT v FROM t")).toInt(); }), 2);
}

TEST(DatabaseQueue, InMemoryDatabasesAreSeparate)
{
    DatabaseQueue first = DatabaseQueue::openInMemory();
    DatabaseQueue second = DatabaseQueue::openInMemory();
    first.write([](Connection &db) { db.execute(QStringLiteral("CREATE TABLE only_here (x)")); });
    const QVariant found = second.read([](Connection &db) {
        return db.scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'only_here'"));
    });
    EXPECT_TRUE(found.isNull());
}

TEST(Connection, RefusesSqlThatWouldSilentlyDoLessThanWritten)
{
    Connection db = Connection::openInMemory();
    db.execute(QStringLiteral("CREATE TABLE t (v INTEGER); -- a comment after the last statement"));
    // A forgotten argument is not bound as NULL.
    EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO t VALUES (?)")), DatabaseError);
    // A second statement behind a prepared one would never run.
    EXPECT_THROW((void)db.rows(QStringLiteral("SELECT 1; DELETE FROM t"), {}), DatabaseError);
    EXPECT_EQ(db.rows(QStringLiteral("SELECT v FROM t; -- trailing comment")).size(), 0u);
    db.execute(QStringLiteral("INSERT INTO t VALUES (1); INSERT INTO t VALUES (2)"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM t")).toLongLong(), 2);
}
