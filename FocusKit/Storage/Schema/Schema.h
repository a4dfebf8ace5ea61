#pragma once

#include <QString>
#include <QStringList>

namespace focuskit {

class Migrator;

/** The file format of the database: tables, keys, indexes and the named migrations that create them.
    The identifiers are stored in every database file and must never change. */
namespace Schema {

inline const QString focusMigration = QStringLiteral("v1.focus");
inline const QString defaultWorkListMigration = QStringLiteral("v2.defaultWorkList");
inline const QString readIndexesMigration = QStringLiteral("v3.readIndexes");
inline const QString canonicalHostsMigration = QStringLiteral("v4.canonicalHosts");
inline const QString intervalColumnsMigration = QStringLiteral("v5.intervalColumns");
inline const QString runTimelinesMigration = QStringLiteral("v6.runTimelines");
inline const QString intervalDaysMigration = QStringLiteral("v7.intervalDays");

/** "PRAGMA application_id" of every Quillmark database ("QMRK"); set by "v3.readIndexes". */
inline constexpr qint32 applicationId = 0x514D524B;

/** Every migration identifier this build knows, in order. A file that records any other one was
    written by a newer build. */
QStringList identifiers();

/** Registers the migrations in order, with the migrator's defaults. */
void registerMigrations(Migrator &migrator);

} // namespace Schema
} // namespace focuskit
