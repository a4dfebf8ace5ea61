#pragma once

#include "FocusKit/Storage/Sqlite/Connection.h"
#include "FocusKit/Storage/Sqlite/DatabaseError.h"
#include "FocusKit/Storage/Sqlite/Row.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace focuskit {

/** Maps a record type to its table. Specialise for each record:

      template<> struct RecordMapping<Goal> {
          static constexpr const char *table = "goal";
          static constexpr bool autoIncrement = false;      // true: `std::optional<qint64> id` set on insert
          static QStringList columns();                     // snake_case of every field, in field order
          static QStringList primaryKey();                  // the table's key columns
          static QVariantList encode(const Goal &);         // one value per column, in column order
          static Goal decode(const Row &);                  // by column name; extra columns ignored
      };

    Every operation runs on the caller's connection inside its read or write, and throws the
    access layer's errors (insert/update use ABORT: a conflict fails with SQLite's constraint error). */
template<typename T>
struct RecordMapping;

/** Stored forms of field values (bool -> 0/1, optional -> NULL when absent). */
namespace SqlValue {
inline QVariant of(const QString &text) { return text; }
inline QVariant of(qint64 value) { return QVariant::fromValue<qlonglong>(value); }
inline QVariant of(int value) { return QVariant::fromValue<qlonglong>(value); }
inline QVariant of(double value) { return value; }
inline QVariant of(bool value) { return QVariant::fromValue<qlonglong>(value ? 1 : 0); }
template<typename T>
QVariant of(const std::optional<T> &value)
{
    return value ? of(*value) : QVariant();
}
} // namespace SqlValue

namespace Records {

namespace detail {
template<typename T>
QVariantList keyValues(const T &record)
{
    using M = RecordMapping<T>;
    const QStringList columns = M::columns();
    const QVariantList values = M::encode(record);
    QVariantList key;
    for (const QString &column : M::primaryKey())
        key.append(values.at(columns.indexOf(column)));
    return key;
}

inline QString keyCondition(const QStringList &keyColumns)
{
    QStringList parts;
    for (const QString &column : keyColumns)
        parts.append(column + QStringLiteral(" = ?"));
    return parts.join(QStringLiteral(" AND "));
}

template<typename M>
const QString &insertSql()
{
    static const QString sql = [] {
        const QStringList columns = M::columns();
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(QLatin1String(M::table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }();
    return sql;
}

inline QString describeKey(const QVariantList &key)
{
    QStringList parts;
    for (const QVariant &value : key)
        parts.append(value.toString());
    return parts.join(QStringLiteral(", "));
}
} // namespace detail

/** The records of a fixed SQL text (its statement is prepared once per connection). */
template<typename T>
std::vector<T> fetchAll(Connection &db, const QString &sql, const QVariantList &arguments = {})
{
    // Decode each row as it is stepped: holding every Row until the end touches twice the memory.
    StatementCache::Lease statement = db.cached(sql);
    statement->bind(arguments);
    std::vector<T> records;
    while (statement->step())
        records.push_back(RecordMapping<T>::decode(statement->row()));
    return records;
}

template<typename T>
std::optional<T> fetchOne(Connection &db, const QString &sql, const QVariantList &arguments = {})
{
    if (auto row = db.row(sql, arguments))
        return RecordMapping<T>::decode(*row);
    return std::nullopt;
}

/** The record whose primary key equals `key` (one value per key column), or none. */
template<typename T>
std::optional<T> fetchByKey(Connection &db, const QVariantList &key)
{
    using M = RecordMapping<T>;
    return fetchOne<T>(db,
                       QStringLiteral("SELECT * FROM %1 WHERE %2")
                           .arg(QLatin1String(M::table), detail::keyCondition(M::primaryKey())),
                       key);
}

/** INSERT naming every column in field order; an auto-increment record gets its new row id.
    The statement is prepared once per connection (an interval is inserted on every focus change). */
template<typename T>
void insert(T &record, Connection &db)
{
    using M = RecordMapping<T>;
    StatementCache::Lease statement = db.cached(detail::insertSql<M>());
    statement->execute(M::encode(record));
    if constexpr (M::autoIncrement)
        record.id = db.lastInsertRowId();
}

/** `insert` of each record in order through one statement; new row ids are written back only into
    records that can be written (a span of non-const records). */
template<typename T>
void insertAll(std::span<T> records, Connection &db)
{
    using M = RecordMapping<std::remove_const_t<T>>;
    if (records.empty())
        return;
    StatementCache::Lease statement = db.cached(detail::insertSql<M>());
    for (T &record : records) {
        statement->execute(M::encode(record));
        if constexpr (M::autoIncrement && !std::is_const_v<T>)
            record.id = db.lastInsertRowId();
    }
}

/** UPDATE of every non-key column; false when no row has the record's key. */
template<typename T>
[[nodiscard]] bool tryUpdate(const T &record, Connection &db)
{
    using M = RecordMapping<T>;
    const QStringList columns = M::columns();
    const QStringList keyColumns = M::primaryKey();
    const QVariantList values = M::encode(record);
    QStringList assignments;
    QVariantList arguments;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (keyColumns.contains(columns[i]))
            continue;
        assignments.append(columns[i] + QStringLiteral(" = ?"));
        arguments.append(values[i]);
    }
    arguments.append(detail::keyValues(record));
    db.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                   .arg(QLatin1String(M::table), assignments.join(QStringLiteral(", ")),
                        detail::keyCondition(keyColumns)),
               arguments);
    return db.changes() > 0;
}

/** `tryUpdate` for a row that must exist: throws RecordNotFound when no row has the record's key. */
template<typename T>
void update(const T &record, Connection &db)
{
    if (!tryUpdate(record, db))
        throw RecordNotFound(QStringLiteral("No row in %1 with key %2")
                                 .arg(QLatin1String(RecordMapping<T>::table), detail::describeKey(detail::keyValues(record))));
}

/** Update, or insert when no row has the record's key. */
template<typename T>
void save(T &record, Connection &db)
{
    if (!tryUpdate(record, db))
        insert(record, db);
}

/** Deletes the row with the record's key; true when a row was deleted. */
template<typename T>
bool remove(const T &record, Connection &db)
{
    using M = RecordMapping<T>;
    db.execute(QStringLiteral("DELETE FROM %1 WHERE %2")
                   .arg(QLatin1String(M::table), detail::keyCondition(M::primaryKey())),
               detail::keyValues(record));
    return db.changes() > 0;
}

} // namespace Records
} // namespace focuskit
