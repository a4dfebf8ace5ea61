#include "FocusKit/Storage/Sqlite/RowChangeLog.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/Transaction.h"

#include <gtest/gtest.h>

#include <limits>

using namespace focuskit;

TEST(RowChangeLog, NamesTheLowestRowChangedSinceAMark)
{
    RowChangeLog log;
    const quint64 start = log.mark();
    log.noteRow("a", 10);
    log.noteRow("a", 12);
    const quint64 middle = log.mark();
    log.noteRow("a", 11);
    log.noteRow("b", 3);
    log.noteRow("a", 20);

    EXPECT_EQ(log.lowestRowIdSince("a", start), 10);
    EXPECT_EQ(log.lowestRowIdSince("a", middle), 11);
    EXPECT_EQ(log.lowestRowIdSince("b", start), 3);
    EXPECT_EQ(log.lowestRowIdSince("a", log.mark()), std::nullopt);
    EXPECT_EQ(log.lowestRowIdSince("c", start), std::nullopt);
}

TEST(RowChangeLog, ForgetsDetailButNeverNamesAHigherRowThanTheTruth)
{
    RowChangeLog log;
    std::vector<quint64> marks;
    for (qint64 row = 1; row <= 5000; ++row) { // a day of focus changes: every write a new row
        marks.push_back(log.mark());
        log.noteRow("a", row);
    }
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const std::optional<qint64> lowest = log.lowestRowIdSince("a", marks[i]);
        ASSERT_TRUE(lowest.has_value());
        ASSERT_LE(*lowest, qint64(i + 1));
    }
    EXPECT_EQ(log.lowestRowIdSince("a", marks.back()), 5000); // recent marks stay exact
}

TEST(RowChangeLog, TheConnectionNotesEveryRowItChanges)
{
    const auto lowest = std::numeric_limits<qint64>::min();
    struct Case
    {
        const char *write;
        std::optional<qint64> lowestChanged;
    };
    for (const Case &c : {Case{"INSERT INTO t VALUES (9, 0)", 9}, Case{"UPDATE t SET v = 1 WHERE id = 4", 4},
                          Case{"UPDATE t SET id = 7 WHERE id = 3", 3},
                          // without a hook SQLite truncates the table and names no row
                          Case{"DELETE FROM t", 1}, Case{"INSERT INTO temp.x VALUES (1)", std::nullopt},
                          Case{"INSERT INTO t VALUES (10, 0); INSERT INTO t VALUES (1, 0)", lowest}}) {
        SCOPED_TRACE(c.write);
        Connection db = Connection::openInMemory();
        db.execute(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v); CREATE TEMP TABLE x (a);"
                                  "INSERT INTO t (id) VALUES (1), (2), (3), (4), (5)"));
        const quint64 mark = db.changeLog().mark();
        try {
            Transaction transaction(db);
            db.execute(QString::fromLatin1(c.write));
            transaction.commit();
        } catch (const std::exception &) {
            // rolled back by the transaction
        }
        EXPECT_EQ(db.changeLog().lowestRowIdSince("t", mark), c.lowestChanged);
    }
}
