#pragma once

#include <QString>

namespace focuskit {

class Migrator;

/// The file format of the database: tables, keys, indexes and the named migrations that create them.
/// The identifiers are stored in every database file and must never change.
namespace Schema {

inline const QString focusMigration = QStringLiteral("v1.focus");
inline const QString defaultWorkListMigration = QStringLiteral("v2.defaultWorkList");

/// Registers "v1.focus" and then "v2.defaultWorkList", with the migrator's defaults.
void registerMigrations(Migrator &migrator);

} // namespace Schema
} // namespace focuskit
