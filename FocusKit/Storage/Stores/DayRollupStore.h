#pragma once

#include "FocusKit/Records/DayRollup.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace focuskit {

class Connection;

/** Day totals (table `day_rollup`), per goal and, with goal id NULL, for all goals. Day ranges are
    closed: both keys are included. Operations run inside the caller's read or write and pass the
    database's errors on unchanged. */
namespace DayRollupStore {

/** With a goal id that goal's rows, without one the all-goals rows, from `first` to `last`, by day. */
std::vector<DayRollup> rollups(const QString &first, const QString &last, const std::optional<QString> &goalId,
                               Connection &db);
/** Deletes the day's rows, then calls `producer` and inserts what it returns, in order. Deleting
    first is what keeps one all-goals row per day: the key does not, as NULLs never clash. */
void replace(const QString &day, const std::function<std::vector<DayRollup>()> &producer, Connection &db);
std::optional<DayRollup> rollup(const QString &day, const QString &goalId, Connection &db);
std::optional<DayRollup> allGoalsRollup(const QString &day, Connection &db);
/** Every row, in no particular order. */
std::vector<DayRollup> all(Connection &db);
/** The day keys that have at least one row, in no particular order. */
std::vector<QString> days(Connection &db);
void deleteAll(Connection &db);

} // namespace DayRollupStore
} // namespace focuskit
