#pragma once

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace focuskit {

class Connection;

/** Seconds per day and bucket (table `category_day_rollup`); a bucket is a category name or "goal:"
    and a goal id. Day ranges are closed. Operations run inside the caller's read or write and pass
    the database's errors on unchanged. */
namespace CategoryRollupStore {

/** Deletes the day's rows, then stores one row per bucket with more than 0 seconds. */
void replace(const QString &day, const QHash<QString, qint64> &secondsByBucket, Connection &db);
/** (bucket, summed seconds) over `first` to `last`, largest first. */
std::vector<std::pair<QString, qint64>> bucketTotals(const QString &first, const QString &last, Connection &db);
bool hasRows(const QString &day, Connection &db);
/** Sum of every bucket over `first` to `last`; 0 without rows. */
qint64 total(const QString &first, const QString &last, Connection &db);

} // namespace CategoryRollupStore
} // namespace focuskit
