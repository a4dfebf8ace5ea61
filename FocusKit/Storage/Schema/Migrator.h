#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace focuskit {

class Connection;
class DatabaseQueue;

/** Ordered, named schema migrations, each applied once. Applied identifiers are kept in the table
    "quillmark_migrations" (identifier TEXT PRIMARY KEY), a name that never changes.
    Each migration runs in its own transaction with foreign keys switched off around it; before it
    commits, "PRAGMA foreign_key_check" must find nothing. A failing migration is rolled back and its
    error thrown; migrations applied before it stay applied. */
class Migrator
{
public:
    using Migration = std::function<void(Connection &)>;

    void registerMigration(const QString &identifier, Migration migration);
    void migrate(DatabaseQueue &queue) const;
    /** The same on a connection the caller holds outside any transaction. */
    void migrate(Connection &db) const;

    /** Identifiers recorded in the database, in the order they were applied. */
    static QStringList appliedIdentifiers(DatabaseQueue &queue);
    /** The same without creating the bookkeeping table: none when the file has no such table. */
    static std::optional<QStringList> recordedIdentifiers(Connection &db);

private:
    std::vector<std::pair<QString, Migration>> m_migrations;
};

} // namespace focuskit
