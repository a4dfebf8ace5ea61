#pragma once

#include "FocusKit/Storage/Connection.h"
#include "FocusKit/Storage/Migrator.h"
#include "FocusKit/Storage/Schema.h"

namespace focuskit::testing {

/** A private in-memory database with the application's schema, for tests that work on a bare connection. */
inline Connection migratedInMemory()
{
    Connection db = Connection::openInMemory();
    Migrator migrator;
    Schema::registerMigrations(migrator);
    migrator.migrate(db);
    return db;
}

} // namespace focuskit::testing
