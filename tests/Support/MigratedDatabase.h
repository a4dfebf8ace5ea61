#pragma once

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "FocusKit/Storage/Schema/Migrator.h"
#include "FocusKit/Storage/Schema/Schema.h"

#include <QTemporaryDir>

namespace focuskit::testing {

/** Brings a database to the application's schema, as opening it in the app does. */
template<typename Database> // DatabaseQueue, or a Connection outside any transaction
void migrate(Database &database)
{
    Migrator migrator;
    Schema::registerMigrations(migrator);
    migrator.migrate(database);
}

/** A private in-memory database with the application's schema, for tests that work on a bare connection. */
inline Connection migratedInMemory()
{
    Connection db = Connection::openInMemory();
    migrate(db);
    return db;
}

/** A database file with the application's schema in a folder of its own, open behind a queue;
    `path` lets a test open a second connection, as another process would write. */
struct MigratedFile {
    MigratedFile() { migrate(queue); }

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("test.sqlite"));
    DatabaseQueue queue{Connection::openFile(path)};
};

} // namespace focuskit::testing
