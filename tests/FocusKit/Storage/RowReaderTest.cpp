#include "FocusKit/Storage/RowReader.h"

#include "FocusKit/Records/RunKind.h"
#include "FocusKit/Storage/Connection.h"

#include <gtest/gtest.h>

using namespace focuskit;

TEST(RowReaderTest, ReadsColumnsAndSharesEqualTexts)
{
    Connection db = Connection::openInMemory();
    db.execute(QStringLiteral("CREATE TABLE t (x REAL, n INTEGER, s TEXT, k TEXT)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (1.5, 7, 'same', 'drift'), (2.5, NULL, 'same', NULL), (0.5, 1, NULL, 'idle')"));
    RowReader rows(db, "SELECT x, n, s, k FROM t WHERE x > ? ORDER BY x", {1.0});
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.real(0), 1.5);
    EXPECT_EQ(rows.integer(1), 7);
    const QString first = rows.text(2);
    EXPECT_EQ(rows.enumeration<RunKind>(3), RunKind::drift);
    ASSERT_TRUE(rows.next());
    EXPECT_TRUE(rows.isNull(1));
    EXPECT_EQ(rows.optionalText(2)->constData(), first.constData()); // one shared text
    EXPECT_FALSE(rows.optionalEnumeration<RunKind>(3));
    EXPECT_FALSE(rows.next());
}

TEST(RowReaderTest, FailuresThrow)
{
    Connection db = Connection::openInMemory();
    EXPECT_THROW(RowReader(db, "SELECT * FROM missing", {}), DatabaseError);
    db.execute(QStringLiteral("CREATE TABLE t (k TEXT)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES ('Drift')"));
    RowReader rows(db, "SELECT k FROM t", {});
    ASSERT_TRUE(rows.next());
    EXPECT_THROW(static_cast<void>(rows.enumeration<RunKind>(0)), DecodingError);
}
