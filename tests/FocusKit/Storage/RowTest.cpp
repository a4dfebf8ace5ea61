#include "FocusKit/Storage/Sqlite/Row.h"

#include "FocusKit/Records/EnumText.h"
#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"

#include <gtest/gtest.h>

using namespace focuskit;

namespace {
enum class Mood { calm, setAside };
} // namespace

template<>
struct focuskit::EnumCases<Mood>
{
    static constexpr std::array cases{std::pair{Mood::calm, "calm"}, std::pair{Mood::setAside, "setAside"}};
};

namespace {
Row fetch(const char *select)
{
    Connection db = Connection::openInMemory();
    return *db.row(QString::fromUtf8(select));
}
} // namespace

TEST(Row, ReadsEachStoredFormByColumnName)
{
    const Row row = fetch("SELECT 'x' AS t, 42 AS i, 2.5 AS r, 1 AS b, 'setAside' AS e, NULL AS n, 3.0 AS whole");
    EXPECT_EQ(row.text(QStringLiteral("t")), QStringLiteral("x"));
    EXPECT_EQ(row.integer(QStringLiteral("i")), 42);
    EXPECT_EQ(row.integer(QStringLiteral("whole")), 3); // SUM over REAL columns gives whole REALs
    EXPECT_DOUBLE_EQ(row.real(QStringLiteral("r")), 2.5);
    EXPECT_DOUBLE_EQ(row.real(QStringLiteral("i")), 42.0);
    EXPECT_TRUE(row.boolean(QStringLiteral("b")));
    EXPECT_EQ(row.enumeration<Mood>(QStringLiteral("e"), parseEnum<Mood>), Mood::setAside);
    EXPECT_EQ(row.optionalText(QStringLiteral("n")), std::nullopt);
    EXPECT_EQ(row.optionalInteger(QStringLiteral("n")), std::nullopt);
    EXPECT_EQ(row.optionalReal(QStringLiteral("n")), std::nullopt);
    EXPECT_EQ((row.optionalEnumeration<Mood>(QStringLiteral("n"), parseEnum<Mood>)), std::nullopt);
    EXPECT_EQ(row.optionalInteger(QStringLiteral("i")), 42);
}

TEST(Row, StrictDecodingRefusesWhatDoesNotFit)
{
    const Row row = fetch("SELECT 'x' AS t, 42 AS i, 2.5 AS r, 2 AS b, 'SetAside' AS e, 'set_aside' AS snake, "
                          "NULL AS n");
    struct Case
    {
        const char *name;
        std::function<void()> read;
    };
    const std::vector<Case> cases{
        {"missing column", [&] { (void)row.text(QStringLiteral("absent")); }},
        {"missing optional column", [&] { (void)row.optionalText(QStringLiteral("absent")); }},
        {"NULL in a non-optional text", [&] { (void)row.text(QStringLiteral("n")); }},
        {"NULL in a non-optional integer", [&] { (void)row.integer(QStringLiteral("n")); }},
        {"NULL in a non-optional real", [&] { (void)row.real(QStringLiteral("n")); }},
        {"NULL in a boolean", [&] { (void)row.boolean(QStringLiteral("n")); }},
        {"text read as integer", [&] { (void)row.integer(QStringLiteral("t")); }},
        {"integer read as text", [&] { (void)row.text(QStringLiteral("i")); }},
        {"fraction read as integer", [&] { (void)row.integer(QStringLiteral("r")); }},
        {"boolean other than 0 or 1", [&] { (void)row.boolean(QStringLiteral("b")); }},
        {"enumeration text in another case", [&] { (void)row.enumeration<Mood>(QStringLiteral("e"), parseEnum<Mood>); }},
        {"enumeration text in snake case", [&] { (void)row.enumeration<Mood>(QStringLiteral("snake"), parseEnum<Mood>); }},
        {"unknown text in an optional enumeration",
         [&] { (void)row.optionalEnumeration<Mood>(QStringLiteral("e"), parseEnum<Mood>); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.read(), DecodingError);
    }
}
