#include "FocusKit/Storage/Mappings/RecordMapping.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace focuskit;

namespace {
struct Note
{
    std::optional<qint64> id;
    QString body;
    std::optional<double> pinnedAt;
    bool operator==(const Note &) const = default;
};

struct Tag
{
    QString name;
    qint64 uses;
    bool operator==(const Tag &) const = default;
};
} // namespace

template<>
struct focuskit::RecordMapping<Note>
{
    static constexpr const char *table = "note";
    static constexpr bool autoIncrement = true;
    static QStringList columns() { return {QStringLiteral("id"), QStringLiteral("body"), QStringLiteral("pinned_at")}; }
    static QStringList primaryKey() { return {QStringLiteral("id")}; }
    static QVariantList encode(const Note &n) { return {SqlValue::of(n.id), n.body, SqlValue::of(n.pinnedAt)}; }
    static Note decode(const Row &row)
    {
        return {row.integer(QStringLiteral("id")), row.text(QStringLiteral("body")),
                row.optionalReal(QStringLiteral("pinned_at"))};
    }
};

template<>
struct focuskit::RecordMapping<Tag>
{
    static constexpr const char *table = "tag";
    static constexpr bool autoIncrement = false;
    static QStringList columns() { return {QStringLiteral("name"), QStringLiteral("uses")}; }
    static QStringList primaryKey() { return {QStringLiteral("name")}; }
    static QVariantList encode(const Tag &t) { return {t.name, SqlValue::of(t.uses)}; }
    static Tag decode(const Row &row) { return {row.text(QStringLiteral("name")), row.integer(QStringLiteral("uses"))}; }
};

namespace {
struct RecordMappingTest : ::testing::Test
{
    Connection db = Connection::openInMemory();
    void SetUp() override
    {
        db.execute(QStringLiteral("CREATE TABLE note (id INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL, "
                                  "pinned_at REAL, extra TEXT)"));
        db.execute(QStringLiteral("CREATE TABLE tag (name TEXT PRIMARY KEY, uses INTEGER NOT NULL)"));
    }
};
} // namespace

TEST_F(RecordMappingTest, InsertOfAnAutoIncrementRecordWritesBackItsRowIdAndIdsAreNotReused)
{
    Note first{std::nullopt, QStringLiteral("first"), 0.25};
    Records::insert(first, db);
    ASSERT_TRUE(first.id);
    EXPECT_EQ(Records::fetchByKey<Note>(db, {*first.id}), first); // the extra column is ignored

    // The same value again, now carrying its id, is a constraint error.
    try {
        Records::insert(first, db);
        FAIL() << "expected a primary key conflict";
    } catch (const DatabaseError &error) {
        EXPECT_EQ(error.primaryCode(), SQLITE_CONSTRAINT);
    }

    EXPECT_TRUE(Records::remove(first, db));
    Note second{std::nullopt, QStringLiteral("second"), std::nullopt};
    Records::insert(second, db);
    EXPECT_GT(*second.id, *first.id);
    EXPECT_EQ(Records::fetchByKey<Note>(db, {*second.id})->pinnedAt, std::nullopt);
}

TEST_F(RecordMappingTest, UpdateSaveAndRemoveWorkByPrimaryKey)
{
    Tag tag{QStringLiteral("deep"), 1};
    EXPECT_FALSE(Records::tryUpdate(tag, db));
    EXPECT_THROW(Records::update(tag, db), RecordNotFound);

    Records::save(tag, db); // inserts
    tag.uses = 5;
    Records::save(tag, db); // updates
    EXPECT_TRUE(Records::tryUpdate(tag, db));
    EXPECT_EQ(Records::fetchAll<Tag>(db, QStringLiteral("SELECT * FROM tag")), std::vector<Tag>{tag});
    EXPECT_EQ(Records::fetchOne<Tag>(db, QStringLiteral("SELECT * FROM tag WHERE uses = ?"), {6}), std::nullopt);

    EXPECT_TRUE(Records::remove(tag, db));
    EXPECT_FALSE(Records::remove(tag, db));
    EXPECT_EQ(Records::fetchByKey<Tag>(db, {tag.name}), std::nullopt);
}

TEST_F(RecordMappingTest, SaveDoesNotHideAnUpdateFailure)
{
    db.execute(QStringLiteral("CREATE TRIGGER no_big_uses BEFORE UPDATE ON tag WHEN NEW.uses > 10 "
                              "BEGIN SELECT RAISE(ABORT, 'too many uses'); END"));
    Tag tag{QStringLiteral("deep"), 1};
    Records::insert(tag, db);
    tag.uses = 11;
    EXPECT_THROW(Records::save(tag, db), DatabaseError);
    EXPECT_EQ(Records::fetchByKey<Tag>(db, {tag.name})->uses, 1);
}
