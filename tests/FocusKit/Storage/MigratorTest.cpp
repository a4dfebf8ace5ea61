#include "FocusKit/Storage/Schema/Migrator.h"

#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

using namespace focuskit;

namespace {
bool hasTable(DatabaseQueue &queue, const QString &name)
{
    return queue.read([&](Connection &db) {
        return !db.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {name}).isNull();
    });
}

qint64 foreignKeysSetting(DatabaseQueue &queue)
{
    return queue.read([](Connection &db) { return db.scalar(QStringLiteral("PRAGMA foreign_keys")).toLongLong(); });
}
} // namespace

TEST(Migrator, AppliesEachMigrationOnceInOrderAndRecordsItsIdentifier)
{
    DatabaseQueue queue = DatabaseQueue::openInMemory();
    QStringList ran;
    Migrator migrator;
    migrator.registerMigration(QStringLiteral("first"), [&](Connection &db) {
        ran.append(QStringLiteral("first"));
        db.execute(QStringLiteral("CREATE TABLE a (x)"));
    });
    migrator.registerMigration(QStringLiteral("second"), [&](Connection &db) {
        ran.append(QStringLiteral("second"));
        db.execute(QStringLiteral("ALTER TABLE a ADD COLUMN y"));
    });

    migrator.migrate(queue);
    migrator.migrate(queue);

    EXPECT_EQ(ran, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(Migrator::appliedIdentifiers(queue), QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    // Foreign keys are switched off only while a migration runs.
    EXPECT_EQ(foreignKeysSetting(queue), 1);
}

TEST(Migrator, FailingMigrationRollsBackWhileEarlierOnesStay)
{
    DatabaseQueue queue = DatabaseQueue::openInMemory();
    Migrator migrator;
    migrator.registerMigration(QStringLiteral("good"),
                               [](Connection &db) { db.execute(QStringLiteral("CREATE TABLE kept (x)")); });
    migrator.registerMigration(QStringLiteral("bad"), [](Connection &db) {
        db.execute(QStringLiteral("CREATE TABLE half (x)"));
        db.execute(QStringLiteral("INSERT INTO no_such_table VALUES (1)"));
    });
    bool thirdRan = false;
    migrator.registerMigration(QStringLiteral("after"), [&](Connection &) { thirdRan = true; });

    try {
        migrator.migrate(queue);
        FAIL() << "expected the second migration to fail";
    } catch (const DatabaseError &error) {
        EXPECT_EQ(error.primaryCode(), SQLITE_ERROR);
        EXPECT_TRUE(error.message().contains(QStringLiteral("no_such_table")));
    }

    EXPECT_TRUE(hasTable(queue, QStringLiteral("kept")));
    EXPECT_FALSE(hasTable(queue, QStringLiteral("half")));
    EXPECT_FALSE(thirdRan);
    EXPECT_EQ(Migrator::appliedIdentifiers(queue), QStringList({QStringLiteral("good")}));
    EXPECT_EQ(foreignKeysSetting(queue), 1);
}

TEST(Migrator, ForeignKeyViolationLeftByAMigrationFailsIt)
{
    DatabaseQueue queue = DatabaseQueue::openInMemory();
    Migrator migrator;
    migrator.registerMigration(QStringLiteral("tables"), [](Connection &db) {
        db.execute(QStringLiteral("CREATE TABLE parent (id TEXT PRIMARY KEY)"));
        db.execute(QStringLiteral("CREATE TABLE child (parent_id TEXT NOT NULL REFERENCES parent(id))"));
    });
    // Enforcement is off while a migration runs, so the orphan goes in; the final check must catch it.
    migrator.registerMigration(QStringLiteral("orphan"), [](Connection &db) {
        db.execute(QStringLiteral("INSERT INTO child VALUES ('missing')"));
    });

    try {
        migrator.migrate(queue);
        FAIL() << "expected a foreign key violation";
    } catch (const DatabaseError &error) {
        EXPECT_EQ(error.extendedCode(), SQLITE_CONSTRAINT_FOREIGNKEY);
        EXPECT_TRUE(error.message().contains(QStringLiteral("child")));
    }
    EXPECT_EQ(queue.read([](Connection &db) { return db.scalar(QStringLiteral("SELECT count(*) FROM child")).toLongLong(); }),
              0);
    EXPECT_EQ(Migrator::appliedIdentifiers(queue), QStringList({QStringLiteral("tables")}));
}

TEST(Migrator, MigrationMayRebuildAReferencedTable)
{
    // The usual rebuild of a table (create new, copy, drop old, rename) briefly breaks references;
    // with enforcement off it succeeds as long as the result is consistent.
    DatabaseQueue queue = DatabaseQueue::openInMemory();
    Migrator migrator;
    migrator.registerMigration(QStringLiteral("tables"), [](Connection &db) {
        db.execute(QStringLiteral("CREATE TABLE parent (id TEXT PRIMARY KEY)"));
        db.execute(QStringLiteral("CREATE TABLE child (parent_id TEXT NOT NULL REFERENCES parent(id) ON DELETE CASCADE)"));
        db.execute(QStringLiteral("INSERT INTO parent VALUES ('p')"));
        db.execute(QStringLiteral("INSERT INTO child VALUES ('p')"));
    });
    migrator.registerMigration(QStringLiteral("rebuild"), [](Connection &db) {
        db.execute(QStringLiteral("CREATE TABLE parent_new (id TEXT PRIMARY KEY, name TEXT)"));
        db.execute(QStringLiteral("INSERT INTO parent_new (id) SELECT id FROM parent"));
        db.execute(QStringLiteral("DROP TABLE parent"));
        db.execute(QStringLiteral("ALTER TABLE parent_new RENAME TO parent"));
    });

    migrator.migrate(queue);

    EXPECT_EQ(queue.read([](Connection &db) { return db.scalar(QStringLiteral("SELECT count(*) FROM child")).toLongLong(); }),
              1);
}
