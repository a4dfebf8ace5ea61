#include "FocusKit/Storage/Schema/Migrator.h"

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Sqlite/DatabaseQueue.h"
#include "FocusKit/Storage/Sqlite/Transaction.h"

#include <sqlite3.h>

namespace focuskit {

namespace {
const QString createBookkeeping = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS quillmark_migrations (identifier TEXT NOT NULL PRIMARY KEY)");

void applyOne(Connection &db, const QString &identifier, const Migrator::Migration &migration)
{
    // Foreign keys can only be switched outside a transaction; a migration may rebuild tables.
    db.execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    try {
        Transaction transaction(db, Transaction::Kind::immediate);
        migration(db);
        if (auto violation = db.row(QStringLiteral("PRAGMA foreign_key_check"))) {
            throw DatabaseError(SQLITE_CONSTRAINT, SQLITE_CONSTRAINT_FOREIGNKEY,
                                QStringLiteral("Migration %1 left a foreign key violation in table %2")
                                    .arg(identifier, violation->at(0).toString()));
        }
        db.execute(QStringLiteral("INSERT INTO quillmark_migrations (identifier) VALUES (?)"), {identifier});
        transaction.commit();
    } catch (...) {
        db.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        throw;
    }
    db.execute(QStringLiteral("PRAGMA foreign_keys = ON"));
}
} // namespace

void Migrator::registerMigration(const QString &identifier, Migration migration)
{
    Q_ASSERT(std::none_of(m_migrations.begin(), m_migrations.end(),
                          [&](const auto &entry) { return entry.first == identifier; }));
    m_migrations.emplace_back(identifier, std::move(migration));
}

void Migrator::migrate(DatabaseQueue &queue) const
{
    queue.writeWithoutTransaction([&](Connection &db) { migrate(db); });
}

void Migrator::migrate(Connection &db) const
{
    db.execute(createBookkeeping);
    for (const auto &[identifier, migration] : m_migrations) {
        const bool applied =
            !db.scalar(QStringLiteral("SELECT 1 FROM quillmark_migrations WHERE identifier = ?"), {identifier})
                 .isNull();
        if (!applied)
            applyOne(db, identifier, migration);
    }
}

QStringList Migrator::appliedIdentifiers(DatabaseQueue &queue)
{
    return queue.writeWithoutTransaction([](Connection &db) {
        db.execute(createBookkeeping);
        return *recordedIdentifiers(db);
    });
}

std::optional<QStringList> Migrator::recordedIdentifiers(Connection &db)
{
    if (db.scalar(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'quillmark_migrations'"))
            .isNull())
        return std::nullopt;
    QStringList identifiers;
    for (const Row &row : db.rows(QStringLiteral("SELECT identifier FROM quillmark_migrations ORDER BY rowid")))
        identifiers.append(row.text(QStringLiteral("identifier")));
    return identifiers;
}

} // namespace focuskit
