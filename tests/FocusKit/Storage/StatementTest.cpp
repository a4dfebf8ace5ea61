#include "FocusKit/Storage/Sqlite/Statement.h"

#include "FocusKit/Records/RunKind.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <gtest/gtest.h>

#include <functional>

using namespace focuskit;

namespace {
// Two rows holding every stored form, read column by column.
enum Column { text, integer, real, whole, flag, kind, null, otherKind, two };

Statement atFirstOfTwoRows(Connection &db)
{
    Statement statement = db.prepare(QStringLiteral(
        "SELECT 'x', 42, 2.5, 3.0, 1, 'drift', NULL, 'Drift', 2 UNION ALL SELECT 'x', 7, 0.5, 1.0, 0, 'idle', NULL, "
        "'Idle', 2"));
    EXPECT_TRUE(statement.step());
    return statement;
}
} // namespace

TEST(Statement, ReadsColumnsInPlaceAndSharesEqualTexts)
{
    Connection db = Connection::openInMemory();
    Statement statement = atFirstOfTwoRows(db);
    const QString first = statement.text(Column::text);
    EXPECT_EQ(first, QStringLiteral("x"));
    EXPECT_EQ(statement.integer(Column::integer), 42);
    EXPECT_EQ(statement.integer(Column::whole), 3); // SUM over REAL columns gives whole REALs
    EXPECT_DOUBLE_EQ(statement.real(Column::real), 2.5);
    EXPECT_DOUBLE_EQ(statement.real(Column::integer), 42.0);
    EXPECT_TRUE(statement.boolean(Column::flag));
    EXPECT_EQ(statement.enumeration<RunKind>(Column::kind), RunKind::drift);
    EXPECT_TRUE(statement.isNull(Column::null));
    EXPECT_EQ(statement.optionalText(Column::null), std::nullopt);
    EXPECT_EQ(statement.optionalReal(Column::null), std::nullopt);
    EXPECT_EQ(statement.optionalEnumeration<RunKind>(Column::null), std::nullopt);

    ASSERT_TRUE(statement.step());
    EXPECT_FALSE(statement.boolean(Column::flag));
    EXPECT_EQ(statement.optionalText(Column::text)->constData(), first.constData()); // one shared text
    EXPECT_FALSE(statement.step());
}

TEST(Statement, StrictReadsRefuseWhatDoesNotFit)
{
    Connection db = Connection::openInMemory();
    Statement statement = atFirstOfTwoRows(db);
    struct Case
    {
        const char *name;
        std::function<void()> read;
    };
    const std::vector<Case> cases{
        {"column past the last", [&] { (void)statement.optionalText(9); }},
        {"negative column", [&] { (void)statement.isNull(-1); }},
        {"NULL in a required text", [&] { (void)statement.text(Column::null); }},
        {"NULL in a required integer", [&] { (void)statement.integer(Column::null); }},
        {"NULL in a required real", [&] { (void)statement.real(Column::null); }},
        {"NULL in a boolean", [&] { (void)statement.boolean(Column::null); }},
        {"NULL in a required enumeration", [&] { (void)statement.enumeration<RunKind>(Column::null); }},
        {"text read as an integer", [&] { (void)statement.integer(Column::text); }},
        {"integer read as text", [&] { (void)statement.text(Column::integer); }},
        {"fraction read as an integer", [&] { (void)statement.integer(Column::real); }},
        {"boolean other than 0 or 1", [&] { (void)statement.boolean(Column::two); }},
        {"enumeration text in another case", [&] { (void)statement.enumeration<RunKind>(Column::otherKind); }},
        {"unknown text in an optional enumeration",
         [&] { (void)statement.optionalEnumeration<RunKind>(Column::otherKind); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.read(), DecodingError);
    }
}

TEST(Statement, DecodingErrorNamesTheColumnAndWhatItHolds)
{
    Connection db = Connection::openInMemory();
    Statement statement = db.prepare(QStringLiteral("SELECT NULL AS ended_at"));
    ASSERT_TRUE(statement.step());
    try {
        (void)statement.real(0);
        FAIL() << "a NULL was read as a number";
    } catch (const DecodingError &error) {
        EXPECT_STREQ(error.what(), "Column \"ended_at\" should hold a number but holds NULL");
    }
}
